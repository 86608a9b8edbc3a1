// A seated player's card: who they are on the left, their record on the right. Another player's has a row of actions.
import {
  art,
  at,
  cash,
  closeSpot,
  element,
  emoji,
  glyph,
  layout,
  palette,
  panelWithTitle,
  path,
  plate,
  range,
  sheet,
  stroked,
  texts,
  tones,
} from "../kit/index.mjs";

const W = 1480;
const [LEFT, RIGHT] = [-450, 260];
const [BODY_H, ACTIONS_H] = [610, 130];

const RECORD = [
  ["totalWin", "playerCoins", "money-bag"],
  ["classicWon", "classicValue", "crown"],
  ["quickWon", "quickValue", "high-voltage"],
  ["streak", "streakvalue", "fire"],
  ["bidsMet", "bidsMetValue", "bullseye"],
];

const identity = [
  element("SBo", "Common/Inner_Layer", LEFT, 0, 480, BODY_H),
  element("Profile", "profileMask", LEFT, 152, 160, 160),
  element("Rect", "crown", LEFT, 264, 92, 75),
  element("Image", "flag", LEFT - 176, 10, 60, 45),
  element("Label", "playerName", LEFT + 46, 10, 350, 74),
  element("Label", "playerId", LEFT - 126, -48, 160, 44),
  element("Label", "playerId2", LEFT + 70, -48, 220, 50),
  element("Bo", "Xp_Base", LEFT + 34, -138),
  element("Rect", "Common/progressBar", LEFT + 34, -138, 332, 28),
  element("Label", "xpInfo", LEFT + 34, -98, 320, 48),
  element("ScBo", "Common/star", LEFT - 168, -128, 92, 92),
  element("Label", "levelNum", LEFT - 168, -132, 60, 62),
  element("SBo", "Common/rowBase", LEFT, -236, 444, 108),
  element("Rect", "card", LEFT - 150, -236),
  element("Label", "card", LEFT + 40, -236, 280, 64),
];

const record = [
  element("SBo", "Common/Inner_Layer", RIGHT, 0, 860, BODY_H),
  RECORD.map(([title, figure], row) => {
    const y = 250 - row * 78;
    return [
      element("SBo", "Common/rowBase", RIGHT, y, 820, 70),
      element("Bo", title, RIGHT - 368, y),
      element("Label", title, RIGHT - 100, y, 460, 60),
      element("Label", figure, RIGHT + 274, y, 250, 64),
    ];
  }),
  element("Label", "leaderboardfinish", RIGHT, -148, 420, 64),
  element("Bo", "Common/Side_Faded", RIGHT - 305, -148),
  element("FxBo", "Common/Side_Faded", RIGHT + 305, -148),
  range(5, 1).map((place) => {
    const x = RIGHT + (place - 3) * 166;
    return [
      element("SBo", "Common/rowBase", x, -240, 156, 88),
      element("Bo", `Leaderboard/finish_${place}`, x - 36, -240),
      element("Label", `leaderboard_${place}`, x + 36, -240, 74, 64),
    ];
  }),
];

const ACTIONS_Y = -(BODY_H + ACTIONS_H) / 2 - 6;
const actions = [
  element("Button2", "addFriend", LEFT - 106, ACTIONS_Y, 268, 96),
  element("Rect", "Inner_Rows_7", LEFT - 106, ACTIONS_Y, 268, 92),
  element("Rect", "Friend", LEFT - 176, ACTIONS_Y),
  element("Label", "friends", LEFT - 72, ACTIONS_Y, 150, 50),
  element("Button2", "report", LEFT + 140, ACTIONS_Y, 200, 96),
  element("SBo", "Common/Inner_Layer", RIGHT, ACTIONS_Y, 860, 96),
  element("Button2", "blockChat", RIGHT - 378, ACTIONS_Y),
  element("Label", "chat", RIGHT - 292, ACTIONS_Y, 104, 66),
  element("Label", "chatMsg", RIGHT - 14, ACTIONS_Y, 420, 76),
  element("Button2", "blockGift", RIGHT + 240, ACTIONS_Y),
  element("Button2", "chatMute", RIGHT + 350, ACTIONS_Y),
];

const belongings = [
  element("SBo", "Common/Inner_Layer", LEFT, ACTIONS_Y, 480, 96),
  element("Bo", "cash", LEFT - 150, ACTIONS_Y),
  element("Label", "playerCash", LEFT + 60, ACTIONS_Y, 280, 66),
  element("Label", "inventoryMsg", RIGHT, ACTIONS_Y, 860, 96),
];

/** The body lies around y = 0, and moves up to make room for the footer. */
function card(name, footer) {
  const extra = ACTIONS_H - 10;
  const h = BODY_H + extra + 124;
  return layout(name, [
    panelWithTitle("bg", W, h),
    [identity, record, footer].flat(Infinity).map((each) => ({ ...each, y: each.y + extra / 2 - 16 })),
    element("Button2", "Common/btn_close", ...closeSpot(W, h)),
  ]);
}

export default [
  card("PlayerProfilePopup", actions),
  card("UserPlayerProfilePopup", belongings),

  sheet("PlayerProfilePopup/PlayerProfilePopup.plist", {
    ...Object.fromEntries(RECORD.map(([title, , picture]) => [title, emoji(picture, 48)])),
    Friend: emoji("handshake", 64),
    blockChat: glyph("chat-circle-dots-fill", 56, palette.lilac),
    blockGift: art(
      64,
      64,
      at(32, 32, glyph("gift-fill", 52, palette.lilac)),
      path("M9 9L55 55", "none", stroked(tones.red.base, 7)),
    ),
    cash: cash(84),
    Xp_Base: plate(344, 40, { radius: 20, fill: palette.purple, edge: palette.orchid }),
  }),

  texts({
    Chat: "चैट",
    Friends: "दोस्त",
    Report: "शिकायत",
    "Win Streak": "लगातार जीत",
    "Chat, Gifts and Emojis are switched on right now": "चैट, उपहार और इमोजी अभी चालू हैं",
    "Chat, Gifts and Emojis are switched off right now": "चैट, उपहार और इमोजी अभी बंद हैं",
  }),
];
