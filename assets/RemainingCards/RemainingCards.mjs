// The grid of all cards, a house to a row with the ace first, and the offer that covers it.
import {
  anchored,
  art,
  badge,
  iconButton,
  tones,
  element,
  layout,
  palette,
  panel,
  path,
  range,
  sheet,
  stroked,
  suit,
  texts,
  vertical,
} from "../kit/index.mjs";

/**
 * The panel hangs from just under the top of the screen, and is short enough to stay clear of what the upper seat beside
 * the button says.
 */
const [W, H, Y] = [416, 140, 8];
const FACES = [1, ...range(12, 2).reverse()];
const HOUSE_INKS = ["#ffffff", "#ff6b7a"];

const rowY = (house) => Y + 45 - house * 30;
/** The ten is wider than the rest. */
const columnX = (column) => -153 + column * 27.4 + 4 * Math.sign(column - 4) + 4;

const row = (letter, house) => [
  element("Bo", `house_${house}`, -184, rowY(house) + 1),
  FACES.map((face, column) => element("Label", `${letter}_${face}`, columnX(column), rowY(house))),
];

/** For the table's layout. */
export const remainingCardsButton = anchored(
  "topLeft",
  element("Button2", "btn_remainingCards", 330, -86),
  element("Rect", "remainingCardCounter", 370, -44),
  element("Label", "remainingCardCounter", 370, -45, 40, 42),
);

export default [
  sheet("GameplayScene/GameplayScene.plist", {
    btn_remainingCards: iconButton(104, tones.violet, "cards-three-fill"),
    btn_remainingCardsDisable: iconButton(104, tones.grey, "cards-three-fill", { opacity: 0.6 }),
    remainingCardCounter: badge(42),
  }),

  layout("RemainingCards", [element("SBo", "base", 0, Y, W, H), [..."SHCD"].map(row)]),

  layout("RemainingCards/RemainingCardsBuy", [
    element("SBo", "cover", 0, Y, W, H),
    element("Label", "title", 0, Y + 34, W - 60, 40),
    element("Label", "msg", -70, Y - 28, 220, 40),
    element("Button2", "buy", 118, Y - 28, 140, 60),
  ]),

  sheet("RemainingCards/RemainingCards.plist", {
    base: panel(90, 90, { radius: 24, border: 3, fill: palette.plum }),
    cover: panel(90, 90, { radius: 24, border: 3, fill: vertical("#4a2296", "#2f1466") }),
    strike: art(24, 22, path("M3 18L21 4", "none", stroked("#e0304ac0", 2.5))),
    ...Object.fromEntries(range(4).map((house) => [`house_${house}`, suit(house, 26, HOUSE_INKS[house % 2])])),
  }),

  texts({
    "Check Remaining Cards": "बचे हुए पत्ते देखें",
    "*For %d Sec only*": "*सिर्फ़ %d सेकंड के लिए*",
    "You do not have enough cash!": "आपके पास पर्याप्त कैश नहीं है!",
    "Limit reached for this round!": "इस राउंड की सीमा पूरी हो गई!",
  }),
];
