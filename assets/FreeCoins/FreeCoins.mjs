import { closeSpot, element, layout, panelWithTitle, texts } from "../kit/index.mjs";

const [W, H] = [1240, 890];
const ROW = [1125, 108];

/** Low enough to leave the heads-up display's counters in sight. */
export const belowHud = (elements) => elements.flat().map((each) => ({ ...each, y: each.y - 76 }));

/** A caption that ends at x, a stopwatch and the time. */
export const refreshLine = (x, y) => [
  element("Label", "refreshIn", x - 160, y, 320, 64),
  element("Rect", "refreshClock", x + 38, y + 2),
  element("Label", "refreshTime", x + 172, y, 200, 64),
];

export default [
  layout(
    "FreeCoins",
    belowHud([
      panelWithTitle("bg", W, H),
      element("Button2", "Common/btn_close", ...closeSpot(W, H)),
      element("Rect", "scrollArea", 0, 22, ROW[0], 712),
      element("Rect", "bgCell", 0, 0, ...ROW),
      refreshLine(-36, -384),
    ]),
  ),

  layout("FreeCoins/FreeCoinsCell", [
    element("Rect", "bg", 0, 0, ...ROW),
    element("Image", "coinStack", -460, 2, 0, 92),
    element("Label", "coinValue", -270, -3, 220, 80),
    element("Image", "cash", -60, 0, 0, 80),
    element("Label", "cashValue", 110, -3, 190, 80),
    element("Button", "collect", 402, -1, 284, 90),
  ]),

  texts({
    "FREE REWARDS": "मुफ़्त इनाम",
    "Free Coins": "मुफ़्त सिक्के",
    "Free Rewards": "मुफ़्त इनाम",
    "Resets in": "रीसेट होने में",
    Collected: "मिल गया",
  }),
];
