import { closeSpot, element, layout, panelWithTitle, range, texts } from "../kit/index.mjs";

const [W, H] = [1200, 660];
/** The middle of what lies beside the dealer. */
const X = 160;

export default [
  layout("RateUsPopup", [
    panelWithTitle("bg", W, H),
    element("Button2", "Common/btn_close", ...closeSpot(W, H)),
    element("Rect", "dealer", -440, 46, 300, 560),
    element("SBo", "Common/Inner_Layer", X, 62, 750, 350),
    element("Label", "question", X - 70, 156, 400, 110),
    range(5, 1).map((star) => element("Button2", `Star_Base${star}`, X + (star - 3) * 138, 6)),
    element("Button2", "later", X - 185, -212, 320, 108),
    element("Button2", "submit", X + 185, -212, 320, 108),
  ]),

  texts({ "RATE US": "रेटिंग दें", "Enjoying!": "मज़ा आया!", Submit: "जमा करें", Later: "बाद में" }),
];
