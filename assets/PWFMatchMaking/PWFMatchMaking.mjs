// The friends' room: the dealer, four seats around the badge, the stake on the right and the room's code below.
import {
  anchored,
  art,
  at,
  badge,
  coinPile,
  element,
  glow,
  glyph,
  goldLeaf,
  layout,
  palette,
  path,
  plate,
  rays,
  shadowed,
  sheet,
  stack,
  starOutline,
  stroked,
  texts,
  tones,
  vertical,
} from "../kit/index.mjs";

export const VS = { x: 0, y: 84 };
/** From the badge, clockwise from the owner's. */
export const SEAT_OFFSETS = [
  [-270, 168],
  [270, 168],
  [270, -118],
  [-270, -118],
];

const STAKE = { x: 690, y: 100, w: 400, h: 560 };
const CODE = { y: 208, w: 880, h: 216 };
const START_Y = 172;
/** The challenge-sent notice: as wide as fits between the title and the prize panel's right side. */
const NOTICE = { w: 500, h: 88 };

function seat([dx, dy], n) {
  const [x, y] = [VS.x + dx, VS.y + dy];
  return [
    element("profile", `player${n}`, x, y, 150, 150),
    element("Rect", `namePlate${n}`, x, y - 118, 280, 56),
    element("Label", `playerName${n}`, x, y - 119, 256, 44),
  ];
}

const onCard = (type, name, x, y, w, h) => element(type, name, STAKE.x + x, STAKE.y + y, w, h);

const stakeCard = [
  onCard("SBo", "Common/match_making_base", 0, 0, STAKE.w, STAKE.h),
  onCard("Bo", "pot", 0, 112),
  onCard("Label", "winUpto", 0, 226),
  onCard("Bo", "prizePlate", 0, -28),
  onCard("Label", "winupto", 0, 0),
  onCard("ScBo", "Common/Coins", -56, -54, 48, 48),
  onCard("Label", "winAmt", 66, -56, 180, 60),
  onCard("SBo", "Common/Base_Claimed", 0, -142, STAKE.w - 40, 74),
  onCard("Label", "betText", -78, -143, 200, 60),
  onCard("ScBo", "Common/Coins", 44, -141, 44, 44),
  onCard("Label", "entryAmt", 130, -143, 116, 60),
  onCard("Label", "roundCount", 0, -226),
];

const codePanel = [
  element("Rect", "Base_Transparent_Image", 0, CODE.y, CODE.w, CODE.h),
  element("Label", "roomCodeText", -260, CODE.y + 44, 320, 80),
  element("Label", "roomCode", 30, CODE.y + 44, 220, 80),
  element("Label", "shareInfo", -150, CODE.y - 44, 500, 90),
  element("Button2", "whatsapp", 284, CODE.y + 46, 260, 86),
  element("Button2", "share", 284, CODE.y - 48, 260, 86),
];

const startCorner = [
  element("Button2", "start", STAKE.x, START_Y, STAKE.w, 136),
  element("Rect", "Arrow", STAKE.x, START_Y + 92),
  element("Label", "addMsg", STAKE.x, START_Y + 134, 460, 50),
  element("Label", "pleaseWait", STAKE.x, START_Y),
  element("Rect", "Common/Toast_Message", STAKE.x, CODE.y, STAKE.w, 150),
  element("Label", "toastMsg", STAKE.x, CODE.y, STAKE.w - 60, 120),
];

const vsBadge = stack(
  art(190, 190, path(starOutline(95, 95, 90, 72, 14), goldLeaf, stroked(palette.bronze, 3))),
  badge(136, tones.red, "#fff3ad"),
);

export default [
  layout("PWFMatchMaking", [
    element("SBg", "menuBg"),
    element("Rect", "Cross", VS.x, VS.y),
    anchored("bottom", element("Rect", "dealer", -740, 470, 420, 900)),
    SEAT_OFFSETS.map(seat),
    element("Rect", "Vs_Base", VS.x, VS.y),
    element("Label", "vs"),
    stakeCard,
    anchored("top", element("SBo", "Common/header", 0, -74, 700, 112), element("Label", "title", 0, -72)),
    anchored("topLeft", element("Button2", "Common/btn_back", 92, -68)),
    anchored("bottom", codePanel, startCorner),
    // Beside the title with a clear gap, flush with the prize panel's right side and well above it, with room
    // above for its close button, on any width of screen.
    anchored(
      "top",
      element("Rect", "sentNoti", STAKE.x + STAKE.w / 2 - NOTICE.w / 2, -40 - NOTICE.h / 2, NOTICE.w, NOTICE.h),
    ),
  ]),

  sheet("PWFMatchMaking/PWFMatchMaking.plist", {
    Vs_Base: vsBadge,
    Arrow: glyph("caret-double-down-bold", 40, palette.gold),
    Base_Transparent_Image: plate(120, 120, {
      radius: 34,
      fill: "#12062cd0",
      edge: vertical("#f3dc4ec0", "#a85a12c0"),
    }),
    pot: art(
      300,
      300,
      at(150, 150, rays(300)),
      at(150, 150, glow(200)),
      at(150, 150, coinPile(4, 190), shadowed(4, 4)),
    ),
    prizePlate: plate(STAKE.w - 40, 130, { fill: vertical("#fffbe0", "#fdeb9a", "#f7d25c"), edge: "#d9921c" }),
  }),

  texts({
    Vs: "Vs",
    "Win Upto": "जीतें",
    "1 Round": "1 राउंड",
    "%d Rounds Match": "%d राउंड का मैच",
    "Room Code:": "रूम कोड:",
    "*Share this Room Code with your friends and ask them to join": "*यह रूम कोड दोस्तों को भेजें और उन्हें जुड़ने को कहें",
    Share: "शेयर करें",
    Start: "शुरू करें",
    "Please Wait": "कृपया रुकें",
    "Add %lu Random Players online": "%lu ऑनलाइन खिलाड़ी जोड़ें",
    "%s will start the game": "%s गेम शुरू करेंगे",
    "Challenge Request Sent": "चुनौती भेज दी गई",
    "LEAVE ROOM": "रूम छोड़ें",
    "Are you sure you want to leave this room?": "क्या आप सच में यह रूम छोड़ना चाहते हैं?",
    Leave: "छोड़ें",
    "ADMIN TRANSFER": "एडमिन बदला",
    "%s has left the room, you are now the admin. As an Admin, you can decide when to start the game.":
      "%s ने रूम छोड़ दिया है, अब आप एडमिन हैं। गेम कब शुरू हो, यह आप तय करेंगे।",
    "%s has left the room, %s is now the admin. He will decide when to start the game.":
      "%s ने रूम छोड़ दिया है, अब %s एडमिन हैं। गेम कब शुरू हो, यह वे तय करेंगे।",
    'Hey! Let\'s play a "%s" game of Tarlow with entry fee "%s". \nInstall the game for free from \n\n %s \n\nEnter room code "%s" in "Play with Friends" to join.':
      'अरे! चलो Tarlow का एक "%s" गेम खेलें, एंट्री फ़ीस "%s"। \nगेम मुफ़्त में इंस्टॉल करें: \n\n %s \n\n"दोस्तों के साथ खेलें" में रूम कोड "%s" डालकर जुड़ें।',
    "ROOM DESTROYED": "रूम बंद हुआ",
    "The room has been destroyed\ndue to inactivity.\nPlease create a new room again.":
      "कोई गतिविधि न होने से\nरूम बंद कर दिया गया है।\nकृपया नया रूम बनाएँ।",
  }),
];
