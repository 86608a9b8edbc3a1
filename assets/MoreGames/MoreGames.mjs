import { closeSpot, element, layout, panelWithTitle, sheet, texts, well } from "../kit/index.mjs";

const [W, H] = [1600, 760];
const CELL = { w: 710, h: 290 };

export default [
  layout("MoreGames", [
    panelWithTitle("bg", W, H),
    element("SBo", "Inner_Layer", 0, -20, W - 110, 620),
    element("Rect", "scrollRect", 0, -20, W - 110, 2 * CELL.h),
    element("Rect", "gameBase", 0, 0, CELL.w, CELL.h),
    element("Button2", "Common/btn_close", ...closeSpot(W, H)),
  ]),

  layout("MoreCell", [
    element("Rect", "bg", 0, 0, CELL.w - 24, CELL.h - 24),
    element("SBo", "Common/Inner_Layer", -215, 0, 210, 210),
    element("Rect", "icon", -215, 0),
    element("Label", "gameName", 120, 80, 400, 64),
    element("Label", "desc", 120, 22, 400, 64),
    element("Button2", "btnFree", 30, -66, 220, 84),
  ]),

  sheet("MoreGames/MoreGames.plist", { Inner_Layer: well(120, 120, { radius: 34 }) }),

  texts({ "MORE GAMES": "और गेम", Free: "मुफ़्त" }),
];
