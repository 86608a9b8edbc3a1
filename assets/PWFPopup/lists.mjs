// The hub's lists, their rows, and the search for players.
import {
  art,
  badge,
  box,
  coinPile,
  element,
  emptyPicture,
  glyph,
  goldLeaf,
  iconButton,
  layout,
  palette,
  plumpStar,
  sheet,
  stack,
  stroked,
  texts,
  titleSpot,
  tones,
  vertical,
  well,
} from "../kit/index.mjs";

export const LIST = { w: 1132, h: 464 };
const ROW = { w: 1084, h: 120 };
const FIND = { w: 1080, h: 720 };
const FOUND_ROW = { w: 900, h: 132 };

/** A row's plate, with the player's picture and level star at its left end. */
function playerRow({ w, h }, levelName) {
  const x = -w / 2 + 74;
  return [
    element("Rect", "bgTest", 0, 0, w, h - 8),
    element("Profile", "profileMask", x, 0, h - 40, h - 40),
    element("Bo", "levelStar", x + 46, -26),
    element("Label", levelName, x + 46, -28, 56, 46),
  ];
}

const tickBox = (fill, edge) => art(76, 76, box(76, 76, 6, 22, fill, stroked(edge, 4)));

export default [
  layout("AddFriendsScrollWidget", [
    element("Rect", "scrollArea", 0, 0, LIST.w, LIST.h),
    element("Rect", "scrollCelll", 0, 0, ROW.w, ROW.h),
  ]),
  sheet("AddFriendsScrollWidget/AddFriendsScrollWidget.plist", {
    noFriends: emptyPicture("handshake"),
    noGames: emptyPicture("joker"),
    noRequests: emptyPicture("open-mailbox-with-lowered-flag"),
  }),

  layout("AddFriendsScrollCell", [
    playerRow(ROW, "level"),
    element("Rect", "online", -428, 32),
    element("Label", "nameLarge", -130, 0, 480, 58),
    element("Label", "name", -130, 22, 480, 50),
    element("Rect", "coinStack3", -342, -22),
    element("Label", "subText", -130, -22, 480, 44),
    element("Button2", "delete", 330, -1),
    element("Button2", "challenge", 460, 0),
    element("Rect", "sent", 460, 0, 130, 64),
    element("Button2", "addFriend", 456, -2, 112, 76),
    element("Button2", "accept", 278, -1, 164, 100),
    element("Button2", "reject", 450, -1, 164, 100),
  ]),
  layout("AddFriendsScrollCell/FindCell", [
    playerRow(FOUND_ROW, "levelNum"),
    element("Label", "nameLarge", -50, 0, 440, 66),
    element("Button2", "addFriend", 314, -2, 224, 84),
  ]),
  sheet("AddFriendsScrollCell/AddFriendsScrollCell.plist", {
    accept: glyph("check-bold", 46),
    reject: glyph("x-bold", 44),
    levelStar: plumpStar(66),
    online: badge(28, tones.green),
    coinStack3: coinPile(3, 54),
    check_normal: tickBox(palette.plum, palette.lilac),
    check_selected: stack(tickBox(vertical(tones.green.light, tones.green.base), goldLeaf), glyph("check-bold", 46)),
    delete: iconButton(66, tones.red, "trash-fill", { radius: 20 }),
  }),

  layout("FindPlayers", [
    element("Rect", "bg", 0, 0, FIND.w, FIND.h),
    element("Bo", "Common/header", ...titleSpot(FIND.h)),
    element("Label", "header", ...titleSpot(FIND.h)),
    element("Button2", "Common/btn_back", -FIND.w / 2 + 22, FIND.h / 2 - 22),
    element("SBo", "Common/searchBG", -140, 220, 680, 88),
    element("Bo", "idCard", -424, 220),
    element("TextField", "search", -100, 220, 560, 80),
    element("Button2", "findFriend", 352, 218, 256, 96),
    element("SBo", "Common/Inner_Layer", 0, -84, 960, 452),
    element("Label", "playerMsg", 0, -84, 380, 200),
    element("Rect", "Scroll_Base", 0, -84, 960, 452),
    element("Rect", "scrollCell", 0, 0, FOUND_ROW.w, FOUND_ROW.h),
    element("Rect", "scrollPanel", 25, -84, 950, 412),
  ]),
  sheet("FindPlayers/FindPlayers.plist", {
    Scroll_Base: well(120, 120, { radius: 28, fill: "#12062c66" }),
    idCard: glyph("identification-card-fill", 54, palette.lilac),
  }),

  texts({
    "No Friends Added": "अभी कोई दोस्त नहीं",
    "No Games Played": "अभी कोई गेम नहीं खेला",
    "No Requests Available": "कोई अनुरोध नहीं है",
    Sent: "भेजी गई",
    "Sent you a buddy request": "आपको दोस्ती का अनुरोध भेजा है",
    " Lobby Challenge": " लॉबी की चुनौती",

    "REMOVE PLAYER": "खिलाड़ी हटाएँ",
    "Do you want to remove player as your friend?": "क्या आप इस खिलाड़ी को अपने दोस्तों से हटाना चाहते हैं?",
    Remove: "हटाएँ",

    "FIND PLAYERS": "खिलाड़ी खोजें",
    Search: "खोजें",
    "Add Friend": "दोस्त बनाएँ",
    "Please enter Player ID to\nsearch for players.\n\nYour Player ID is %s":
      "खिलाड़ियों को खोजने के लिए\nप्लेयर ID लिखें।\n\nआपकी प्लेयर ID %s है",
    "\nNo Results Found\n\nMake sure the player ID is \nentered correctly\n":
      "\nकोई नहीं मिला\n\nदेख लें कि प्लेयर ID\nसही लिखी है\n",
  }),
];
