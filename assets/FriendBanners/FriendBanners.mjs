// The banners that slide in from the right. They may show over any scene, so their frames are all in the common sheet.
import { badge, element, layout, plumpStar, sheet, texts, tones } from "../kit/index.mjs";

const LARGE = [900, 350];
const SMALL = [700, 250];
const BUTTON = { y: -104, h: 88 };

const frame = ([w, h]) => element("Rect", "bg", 0, 0, w - 12, h);
const closeButton = ([w, h]) => element("Button2", "Common/btn_close", w / 2 - 44, h / 2 - 26, 68, 68);
const upperWell = element("SBo", "Common/Base_Claimed", 0, 48, 836, 200);

const portrait = (x, y) => [
  element("Profile", "profileMask", x, y, 128, 128),
  element("Rect", "Common/online", x + 56, y - 54),
  element("Bo", "Common/levelStar", x - 58, y - 48),
  element("Label", "level", x - 58, y - 52),
];

export default [
  // A challenge sets its lines against the picture and its stake on the left; a friend who came online has no stake,
  // and the lines start there.
  layout("PWFNotification", [
    frame(LARGE),
    upperWell,
    portrait(284, 52),
    element("Label", "playerName", -104, 102, 548, 48),
    element("Label", "desc", -104, 52, 548, 50),
    element("Label", "now", -104, -4, 548, 56),
    element("Label", "gameInfo", -104, 2, 548, 50),
    element("Rect", "Common/Coins", -354, 98, 56, 56),
    element("Label", "entryFee", -252, 96, 128, 50),
    element("Rect", "Common/divider", -300, 56, 200, 6),
    element("Label", "lobby", -290, 6, 180, 80),
    element("Button2", "decline", -280, BUTTON.y, 260, BUTTON.h),
    element("Button2", "wait", 0, BUTTON.y, 260, BUTTON.h),
    element("Button2", "accept", 280, BUTTON.y, 260, BUTTON.h),
    element("Button2", "challenge", 0, BUTTON.y, 340, BUTTON.h),
    closeButton(LARGE),
  ]),

  layout("PWFRequest", [
    frame(LARGE),
    upperWell,
    portrait(-290, 52),
    element("Label", "playerName", 90, 76, 520, 64),
    element("Label", "desc", 90, 20, 520, 50),
    element("Button2", "decline", -170, BUTTON.y, 300, BUTTON.h),
    element("Button2", "accept", 170, BUTTON.y, 300, BUTTON.h),
    closeButton(LARGE),
  ]),

  layout("PWFSubNotification", [
    frame(SMALL),
    element("SBo", "Common/Base_Claimed", 0, 0, 636, 200),
    portrait(-204, 4),
    element("Label", "playerName", 90, 40, 380, 64),
    element("Label", "desc", 100, -32, 400, 90),
    closeButton(SMALL),
  ]),

  layout("FriendLimit", [
    frame(SMALL),
    element("SBo", "Common/Base_Claimed", 0, 0, 636, 200),
    element("Label", "limitMsg", 0, 40, 600, 64),
    element("Bo", "Common/Side_Faded", -104, -4),
    element("FxBo", "Common/Side_Faded", 104, -4),
    element("Label", "delMsg", 0, -48, 600, 60),
    closeButton(SMALL),
  ]),

  sheet("Common/Common.plist", { online: badge(34, tones.green), levelStar: plumpStar(84) }),

  texts({
    Decline: "मना करें",
    Wait: "रुकें",
    Challenge: "चुनौती दें",
    "Challenged you": "ने आपको चुनौती दी",
    "Can't play right now": "अभी नहीं खेल सकते",
    "Asked you to wait for some time": "ने थोड़ी देर रुकने को कहा है",
    "is online.": "ऑनलाइन हैं।",
    "Challenge now?": "अभी चुनौती दें?",
    "Quick Game": "क्विक गेम",
    "Classic Game": "क्लासिक गेम",
    "Lobby\nChallenge": "लॉबी\nचुनौती",
    "has sent a friend request": "ने दोस्ती का अनुरोध भेजा है",
    "has accepted your friend request": "ने आपकी दोस्ती स्वीकार की",
    "Friend Limit Reached 20 / 20": "दोस्तों की सीमा पूरी 20 / 20",
    "Delete a friend to add new": "नया जोड़ने के लिए एक दोस्त हटाएँ",
    "LEAVE GAME?": "गेम छोड़ें?",
    "On leaving game you will\nloose your entry amount": "गेम छोड़ने पर आपकी\nएंट्री राशि चली जाएगी",
    "Not enough Coins": "पर्याप्त सिक्के नहीं हैं",
    "Buy more coins to accept challenge": "चुनौती स्वीकारने के लिए और सिक्के खरीदें",
  }),
];
