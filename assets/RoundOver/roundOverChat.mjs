// The presets over the result's chat button. The first row is the pattern for the rest, which follow below it.
import { resultChatPresets } from "../config/words.mjs";
import { element, layout, texts } from "../kit/index.mjs";

const [ROW_W, ROW_H, GAP, MARGIN] = [360, 76, 13, 24];
const [X, BOTTOM] = [-500, -384];
const H = Object.keys(resultChatPresets).length * (ROW_H + GAP) - GAP + 2 * MARGIN;

export default [
  layout("RoundOver/roundOverChat", [
    element("Rect", "Base_Arrow", X, BOTTOM + H / 2, ROW_W + 2 * MARGIN, H),
    element("Rect", "rowBase", X, BOTTOM + H - MARGIN - ROW_H / 2, ROW_W, ROW_H),
  ]),

  texts({ "Play Again": "फिर से खेलें" }),
];
