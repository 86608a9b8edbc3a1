import { belowHud, refreshLine } from "../FreeCoins/FreeCoins.mjs";
import {
  art,
  at,
  badge,
  bar,
  closeSpot,
  element,
  emoji,
  goldLeaf,
  layout,
  sheet,
  texts,
  titleSpot,
  tones,
  well,
} from "../kit/index.mjs";

const [W, H] = [1340, 890];
const LIST = [1160, 680];
const ROW = [1190, 126];
const BAR = { x: -200, y: -24, w: 520, h: 30 };
const TAB = [-450, 328, 300, 76];

export default [
  layout(
    "TaskPopup",
    belowHud([
      element("Rect", "bg", 0, 0, W, H),
      element("Bo", "Common/header", ...titleSpot(H)),
      element("Label", "header", ...titleSpot(H)),
      element("Button2", "Common/btn_close", ...closeSpot(W, H)),
      element("SBo", "Common/Inner_Layer", 0, -66, LIST[0] + 90, LIST[1] + 4),
      element("Rect", "taskPanel", 0, -66, ...LIST),
      element("Tab", "tab1", ...TAB),
      element("Label", "daily", ...TAB),
      refreshLine(372, TAB[1]),
    ]),
  ),

  layout("TaskPopup/TaskPanel", [
    element("Rect", "scrollArea", 0, 0, ...LIST),
    element("Rect", "cellSize", 0, 0, ...ROW),
  ]),

  layout("TaskPopup/TaskCell", [
    element("SBo", "Common/rowBase", 0, 0, ROW[0], ROW[1] - 10),
    element("Bo", "emblem", -530, 0),
    element("Label", "nameLarge", BAR.x + 40, 22, BAR.w + 80, 56),
    element("Rect", "Task_Bar_Base", BAR.x, BAR.y),
    element("Rect", "Task_Bar", BAR.x, BAR.y),
    element("Label", "count", BAR.x, BAR.y - 1, 160, 44),
    element("Bo", "Common/coin", 186, 0),
    element("Label", "prize", 304, -3, 144, 76),
    element("Button2", "claim", 474, -1, 204, 86),
  ]),

  sheet(
    "TaskPopup/TaskPopup.plist",
    {
      emblem: art(92, 92, badge(92, tones.dark, goldLeaf).svg, at(47, 45, emoji("bullseye", 60))),
      Task_Bar_Base: well(BAR.w + 8, BAR.h + 8, { radius: BAR.h / 2 + 4 }),
      // Deep enough for the white count that lies on it.
      Task_Bar: bar(BAR.w, BAR.h, { light: tones.green.base, base: tones.green.lip }),
    },
    "TaskPopup/TaskCell",
  ),

  texts({
    TASK: "टास्क",
    "Daily Task": "दैनिक टास्क",
    "One Time Task": "एक बार का टास्क",
    "Refreshes in": "नए टास्क आने में",
    Claim: "पाएँ",
    Claimed: "मिल गया",

    // The service's tasks.
    "Play an online game": "एक ऑनलाइन गेम खेलें",
    "Make your bid in 5 rounds": "5 राउंड में अपनी बोली पूरी करें",
    "Win 2 online games": "2 ऑनलाइन गेम जीतें",
    "Finish a game against the computer": "कंप्यूटर के साथ एक गेम पूरा करें",
    "Play 15 rounds online": "15 राउंड ऑनलाइन खेलें",
    "Rate the game": "गेम को रेट करें",
    "Like our page": "हमारा पेज लाइक करें",
  }),
];
