// The strip over a result, small enough to leave its title and the counters free. It shows the points bar or a reward.
import {
  art,
  at,
  bar,
  circle,
  crown,
  element,
  goldLeaf,
  layout,
  panel,
  resized,
  sheet,
  stroked,
  texts,
  tones,
  vertical,
  well,
} from "../kit/index.mjs";

const BAR = [52, -24, 430, 34];
const PICTURE_X = -220;

/** What crown points are counted in. */
export const arenaCoin = (size) =>
  resized(
    art(
      100,
      100,
      circle(50, 50, 45, vertical(tones.violet.light, tones.violet.lip), stroked(goldLeaf, 7)),
      at(50, 47, crown(3, 66)),
    ),
    size,
  );

export default [
  layout("Arena/ArenaResultNotification", [
    element("SBo", "Arena/result_notification_base", 0, 0, 610, 128),
    element("Label", "title", 50, 28),
    element("Progress", "Arena/yellow_loading_bar_base", BAR[0], BAR[1], BAR[2] + 12, BAR[3] + 12),
    element("Progress", "Arena/yellow_loading_bar", ...BAR),
    element("Label", "progressValue", BAR[0], BAR[1] - 1, 300, 52),
    element("Rect", "Arena/arena_coin", PICTURE_X - 14, 0, 96, 96),
    element("Rect", "Common/coinStack5", PICTURE_X, 0, 125, 100),
    element("Rect", "IAPPopup/cash_2", PICTURE_X, 0, 125, 100),
    element("Rect", "crown", PICTURE_X, -26, 90, 73),
    element("Label", "rewardunlocked", 72, -24, 420, 56),
  ]),

  sheet("Arena/Arena.plist", {
    result_notification_base: panel(126, 126, { border: 5 }),
    result_notification_bar_base: well(84, 46, { radius: 23 }),
    result_notification_bar: bar(BAR[2], BAR[3], tones.yellow),
    arena_coin: arenaCoin(96),
  }),

  texts({
    "Arena Progress": "एरीना प्रगति",
    "Arena Reward": "एरीना इनाम",
    "Coin Reward Unlocked!": "सिक्कों का इनाम खुला!",
    "Cash Reward Unlocked!": "कैश का इनाम खुला!",
    "New Crown Unlocked!": "नया ताज खुला!",
  }),
];
