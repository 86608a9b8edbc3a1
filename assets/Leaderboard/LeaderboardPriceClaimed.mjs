// The payout of a prize. Its cash counter lies over the heads-up display's.
import { anchored, cash, element, glow, layout, rays, sheet, stack, texts } from "../kit/index.mjs";
import { SHEET } from "./Leaderboard.mjs";

const NAME = "Leaderboard/LeaderboardPriceClaimed";
const [W, H] = [1040, 760];
const PRIZE_Y = 30;

export default [
  layout(NAME, [
    element("SBo", "Common/Pop_Up_Base", 0, 0, W, H),
    element("SBo", "Common/Inner_Layer", 0, PRIZE_Y - 15, W - 110, 370),
    element("Rect", "Rays", 170, PRIZE_Y, 440, 440),
    element("Bo", "Common/Ribbon", 0, H / 2 - 10),
    element("Label", "title", 0, H / 2 + 4),
    element("Label", "leaderboardType", 0, 256),
    element("Rect", "rank", -220, PRIZE_Y - 15),
    element("Rect", "cash", 170, PRIZE_Y + 5, 242, 176),
    element("SBo", "Common/Oval_Bg", 170, PRIZE_Y - 120, 180, 66),
    element("Label", "cash", 170, PRIZE_Y - 120, 160, 64),
    element("Label", "msg", 0, -214, W - 120, 64),
    element("Button2", "collect", 0, -302, 320, 100),
    anchored(
      "topRight",
      element("Rect", "Hud/iapCash", -325, -60, 290, 68),
      element("Rect", "Hud/cash", -450, -60, 76, 76),
      element("Label", "hudCash", -310, -60),
    ),
  ]),

  sheet(SHEET, { Rays: stack(rays(440), glow(300)), cash: cash(242) }, NAME),

  texts({
    "Congratulations!": "बधाई हो!",
    "Daily Leaderboard": "दैनिक लीडरबोर्ड",
    "Weekly Leaderboard": "साप्ताहिक लीडरबोर्ड",
    "Here is your reward for the Leaderboard.": "यह रहा लीडरबोर्ड का आपका इनाम।",
  }),
];
