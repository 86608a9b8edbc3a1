// The ranking on the left, with the player's own row under it; the prizes on the right.
import {
  closeSpot,
  element,
  emoji,
  iconButton,
  layout,
  aboveBanner,
  range,
  rays,
  resized,
  sheet,
  texts,
  titleSpot,
  tones,
} from "../kit/index.mjs";
import { placeMedal } from "../RoundOver/RoundOver.mjs";

export const SHEET = "Leaderboard/leaderboard.plist";

const [W, H] = [1780, 880];
const [BOARD_X, PRIZES_X] = [-250, 610];
const COLUMNS = { rank: -475, profile: -330, name: -30, coins: 385 };
const prizeY = (rank) => 212 - (rank - 1) * 102 + (rank === 1 ? 8 : 0);

const tab = (name, x) => [element("Tab", name, x, 338), element("Label", name, x, 338, 210, 64)];

const captionedButton = (name, caption, x) => [
  element("Button2", name, x, -318),
  element("Label", caption, x, -394, 200, 46),
];

const board = [
  tab("tab1", BOARD_X - 468),
  tab("tab2", BOARD_X - 215),
  element("Bo", "Common/Timer", BOARD_X + 140, 338),
  element("Label", "refreshTime", BOARD_X + 380, 336, 420, 56),
  element("Rect", "Common/Inner_Layer", BOARD_X, -4, 1180, 596),
  element("Label", "rankLabel", BOARD_X + COLUMNS.rank, 262, 160, 48),
  element("Label", "playerName", BOARD_X + COLUMNS.name, 262, 400, 48),
  element("Label", "coinsWon", BOARD_X + COLUMNS.coins, 262, 280, 48),
  element("Rect", "scrollView", BOARD_X + 15, -30, 1145, 524),
  element("Rect", "userCell", BOARD_X, -364),
];

const prizes = [
  element("Label", "rewardLabel", PRIZES_X, 338),
  element("Rect", "Common/Inner_Layer", PRIZES_X, 18, 460, 552),
  element("Rect", "Glow", PRIZES_X - 135, prizeY(1) + 10, 260, 260),
  range(5, 1).map((rank) => element("Rect", `priceCell_${rank}`, PRIZES_X, prizeY(rank), 420, 100)),
  captionedButton("Leader_Board_History", "history", PRIZES_X - 110),
  captionedButton("Prizes", "reward", PRIZES_X + 110),
];

export default [
  layout(
    "Leaderboard/Leaderboard",
    aboveBanner([
      element("Rect", "bgTest", 0, 0, W, H),
      element("Image", "header", ...titleSpot(H)),
      element("Label", "leaderboard", ...titleSpot(H)),
      element("Button2", "Common/btn_close", ...closeSpot(W, H)),
      board,
      prizes,
    ]),
  ),

  layout("Leaderboard/LeaderboardCell", [
    element("Rect", "Common/rowBase"),
    element("Rect", "icon", COLUMNS.rank, -2),
    element("Label", "rank", COLUMNS.rank, 0, 130, 70),
    element("Rect", "profile", COLUMNS.profile, 0, 94, 94),
    element("Label", "name", COLUMNS.name, 0, 460, 70),
    element("ScBo", "Common/Coins", COLUMNS.coins - 75, 0, 58, 58),
    element("Label", "coinsWon", COLUMNS.coins + 65, 0, 200, 70),
  ]),

  layout("Leaderboard/RewardPriceCell", [
    element("Rect", "Common/rowBase", 30, 4, 340, 78),
    element("Rect", "rank", -135, -4),
    element("ScBo", "Common/cash", 10, 4, 88, 64),
    element("Label", "price", 120, 4, 130, 64),
  ]),

  sheet(
    SHEET,
    Object.fromEntries(["1st", "2nd", "3rd", "4th", "5th"].map((name, i) => [name, resized(placeMedal(i + 1), 100)])),
  ),
  sheet(
    SHEET,
    {
      Glow: rays(260),
      Leader_Board_History: iconButton(100, tones.blue, "clock-counter-clockwise-bold", { radius: 28 }),
      Prizes: iconButton(100, tones.pink, emoji("wrapped-gift", 64), { radius: 28 }),
    },
    "Leaderboard/Leaderboard",
  ),

  texts({
    Rewards: "इनाम",
    RANK: "रैंक",
    "PLAYERS NAME": "खिलाड़ी का नाम",
    "COINS WON": "जीते सिक्के",
    HISTORY: "इतिहास",
    PRIZES: "पुरस्कार",
    Daily: "दैनिक",
    Weekly: "साप्ताहिक",
    "reset in %s": "%s में रीसेट",
    // The letters of the time left, as in "04d:11h:59m".
    DAYS_LETTER: ["d", "दि"],
    HOURS_LETTER: ["h", "घं"],
    MINUTES_LETTER: ["m", "मि"],
    SECONDS_LETTER: ["s", "से"],
    // The months of the boards' dates, as in "7 Jan 2026".
    Jan: "जन॰",
    Feb: "फ़र॰",
    Mar: "मार्च",
    Apr: "अप्रैल",
    May: "मई",
    Jun: "जून",
    Jul: "जुल॰",
    Aug: "अग॰",
    Sep: "सित॰",
    Oct: "अक्तू॰",
    Nov: "नव॰",
    Dec: "दिस॰",
  }),
];
