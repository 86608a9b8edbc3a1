// The friends' hub: the rooms on the left, the lists on the right, and the tour over both.
import {
  ace,
  art,
  at,
  avatar,
  button,
  coin,
  element,
  glow,
  glyph,
  goldLeaf,
  iconButton,
  layout,
  palette,
  rect,
  ring,
  shadowed,
  sheet,
  stack,
  texts,
  tones,
  well,
} from "../kit/index.mjs";
import { LIST } from "./lists.mjs";

const BOX = { y: -25, h: 920 };
const TOP = BOX.y + BOX.h / 2;
const ROOMS_X = -625;
const LISTS_X = 290;
const [TABS_Y, SEARCH_Y, LIST_Y, SELECTION_Y, BOTTOM_Y] = [322, 212, -78, -343, -415];

const TABS = [
  ["facebook", "facebook-logo-fill"],
  ["friends", "users-fill"],
  ["addFriends", "clock-counter-clockwise-bold"],
  ["requests", "envelope-simple-fill"],
];

const rooms = [
  element("Rect", "smallBox", ROOMS_X, BOX.y, 560, BOX.h),
  element("SBo", "Common/Inner_Layer", ROOMS_X, 152, 496, 502),
  element("Bo", "company", ROOMS_X, 308),
  element("Label", "createRoom", ROOMS_X, 180),
  element("Label", "createInfo", ROOMS_X, 86, 400, 130),
  element("Button2", "create", ROOMS_X, -28, 320, 96),
  element("SBo", "Common/Inner_Layer", ROOMS_X, -286, 496, 334),
  element("Label", "joinRoom", ROOMS_X, -174),
  element("SBo", "Common/searchBG", ROOMS_X, -268, 420, 80),
  element("TextField", "code", ROOMS_X, -268, 400, 72),
  element("Button2", "join", ROOMS_X, -382, 320, 96),
];

const tabs = TABS.map(([name], index) => {
  const x = LISTS_X + (index - 1.5) * 286;
  return [
    element("Tab", `tab${index + 1}`, x, TABS_Y, 274, 82),
    element("Bo", `tab_${name}`, x - 84, TABS_Y),
    element("Label", name, x + 22, TABS_Y),
  ];
});

const lists = [
  element("Rect", "bigBox", LISTS_X, BOX.y, 1230, BOX.h),
  element("Bo", "Common/header", LISTS_X, TOP - 4),
  element("Label", "header", LISTS_X, TOP - 4),
  element("Button2", "Common/btn_close", LISTS_X + 593, TOP - 22),
  tabs,
  element("Rect", "drawLine", LISTS_X, TABS_Y - 54, LIST.w, 2),
  element("Rect", "searchBG1", LISTS_X + 50, SEARCH_Y, 400, 76),
  element("Rect", "Search"),
  element("TextField", "search", LISTS_X + 84, SEARCH_Y, 300, 68),
  element("Label", "tabInfo", LISTS_X, SEARCH_Y, 900, 110),
  element("SBo", "Common/Inner_Layer", LISTS_X, LIST_Y, LIST.w, LIST.h + 12),
  element("Rect", "tabPanel", LISTS_X, LIST_Y, LIST.w, LIST.h),
  element("Rect", "Side_Faded1", LISTS_X - 270, SELECTION_Y),
  element("Rect", "Side_Faded2", LISTS_X + 270, SELECTION_Y),
  element("Label", "selectInfo", LISTS_X, SELECTION_Y),
  element("Button2", "challenge", LISTS_X - 250, BOTTOM_Y, 400, 96),
  element("Rect", "searchBG2", LISTS_X + 250, BOTTOM_Y + 2, 400, 92),
  element("Label", "invite", LISTS_X + 160, BOTTOM_Y + 2, 180, 60),
  element("Button2", "Whatsapp", LISTS_X + 306, BOTTOM_Y + 1),
  element("Button2", "Share", LISTS_X + 394, BOTTOM_Y + 1),
];

const PITCH_X = LISTS_X + 170;
const facebook = [
  element("Button2", "loginFB", PITCH_X, LIST_Y - 42),
  element("Label", "facebookLogin", PITCH_X + 40, LIST_Y - 36),
  element("Label", "facebookIntro", PITCH_X, LIST_Y + 118),
  element("Rect", "Rounded_Base", PITCH_X, LIST_Y - 154),
  element("Label", "saveProgress", PITCH_X, LIST_Y - 154, 420, 44),
  element("Rect", "Coins", PITCH_X - 102, LIST_Y - 154),
  element("Rect", "dealerLight", LISTS_X - 320, LIST_Y),
  element("Rect", "dealer", LISTS_X - 335, LIST_Y + 25, 200, 440),
];

const framed = (id, size) => stack(ring(size + 10, 6, goldLeaf), avatar(id, size), ring(size + 8, 5, goldLeaf));

const company = art(
  440,
  180,
  at(220, 90, glow(180, palette.orchid), { scaleX: 2.4 }),
  at(66, 104, ace(1, 66), { rotate: -24, ...shadowed() }),
  at(374, 104, ace(0, 66), { rotate: 24, ...shadowed() }),
  at(130, 104, framed(2, 104), shadowed()),
  at(310, 104, framed(5, 104), shadowed()),
  at(220, 90, framed(3, 136), shadowed()),
);

const loginButton = art(
  540,
  112,
  button(540, 112, tones.blue).svg,
  at(62, 50, glyph("facebook-logo-fill", 76), shadowed(2, 0.6, tones.blue.lip)),
);

export default [
  layout("PWFPopup/PWFPopup", [
    rooms,
    lists,
    facebook,
    element("Button2", "findFriend", LISTS_X - 204, SEARCH_Y - 2, 92, 82),
  ]),

  layout("PWFPopup/pwfFtue", [
    element("Rect", "ftue_callout", 0, 0, 520, 150),
    element("Label", "FtueMsg", 0, 0, 440, 130),
    element("Button2", "nextStep", LISTS_X + 170, -250, 280, 96),
    element("Button2", "skipFtue", LISTS_X - 170, -250, 280, 96),
  ]),

  sheet("PWFPopup/PWFPopup.plist", {
    company,
    ...Object.fromEntries(TABS.map(([name, icon]) => [`tab_${name}`, glyph(icon, 44)])),
    drawLine: art(6, 6, rect(0, 0, 6, 6, 0, "#fff")),
    Search: glyph("magnifying-glass-bold", 40),
    "Add-Players": art(88, 88, at(44, 42, glyph("user-plus-bold", 84), shadowed(3, 1, tones.green.lip))),
    Whatsapp: iconButton(70, tones.green, "whatsapp-logo-bold", { iconSize: 44 }),
    Share: iconButton(70, tones.blue, "share-network-fill"),
    loginFB: loginButton,
    Rounded_Base: well(460, 64, { radius: 32, fill: "#47219a" }),
    Coins: coin(40),
    dealerLight: glow(440, palette.orchid),
  }),

  texts({
    "PLAY WITH FRIENDS": "दोस्तों के साथ खेलें",
    "Create Room": "रूम बनाएँ",
    "Join Room": "रूम में जुड़ें",
    "Share room code & invite friends": "रूम कोड भेजकर दोस्तों को बुलाएँ",
    "Enter private code here": "प्राइवेट कोड यहाँ लिखें",
    Create: "बनाएँ",
    Join: "जुड़ें",
    Invite: "बुलाएँ",
    facebook: "फ़ेसबुक",
    Friend: "दोस्त",
    Recent: "हाल के",
    Request: "अनुरोध",
    "Search Friends": "दोस्त खोजें",
    "%lu friends selected": "%lu दोस्त चुने गए",
    "Add game friends\nfrom recently played games": "हाल में खेले गए गेम से\nदोस्त जोड़ें",
    "Accept Challenge\nand friend request": "चुनौती और दोस्ती का\nअनुरोध स्वीकार करें",

    "Login with Facebook": "Facebook से लॉगिन",
    "Now you can play with your facebook\nfriends and challenge them to\naccess this amazing feature!":
      "अब आप अपने फ़ेसबुक दोस्तों के\nसाथ खेल सकते हैं और\nउन्हें चुनौती दे सकते हैं!",
    "Get          %d & Save Progress": "पाएँ             %d और प्रगति सेव करें",

    "Create room to play with friends": "दोस्तों के साथ खेलने के लिए रूम बनाएँ",
    "you can even join an existing room using a room code": "रूम कोड से आप किसी बने हुए रूम में भी जुड़ सकते हैं",
    "you can challenge your Game friends here": "यहाँ आप अपने गेम के दोस्तों को चुनौती दे सकते हैं",
    "you can add friends here from recent games you play": "यहाँ आप हाल में खेले गए गेम से दोस्त जोड़ सकते हैं",
    "you can find friend request and challenges for game here": "यहाँ आपको दोस्ती के अनुरोध और चुनौतियाँ मिलेंगी",
  }),
];
