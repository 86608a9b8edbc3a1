// The layout of every small question and notice. Each builds only the elements that it needs.
import { closeSpot, element, layout, panelWithTitle, texts } from "../kit/index.mjs";

const [W, H] = [1000, 580];

export default [
  layout("OptionGameExit", [
    panelWithTitle("bgTest", W, H),
    element("SBo", "Common/Inner_Layer", 0, 52, W - 110, 310),
    element("Label", "sure", 0, 52, W - 160, 280),
    element("Rect", "currency", -90, 104),
    element("Label", "coins", 150, 104, 340, 90),
    element("Label", "missing", 0, -10, W - 160, 90),
    element("Button2", "exit", -190, -190, 320, 108),
    element("Button2", "resume", 190, -190, 320, 108),
    element("Button2", "Common/btn_close", ...closeSpot(W, H)),
  ]),

  texts({ Okay: "ठीक है", Cancel: "रद्द करें", Resume: "जारी रखें" }),
];
