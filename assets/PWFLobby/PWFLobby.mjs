// Where a stake is picked, for a public table or for a room with friends.
import { anchored, element, layout, texts } from "../kit/index.mjs";
import { hudElement } from "../Hud/Hud.mjs";
import { CARD } from "./RoomIcon.mjs";

const TAB = { y: 344, w: 460, h: 88, padding: 35 };
const ROW_Y = -114;

const tab = (name, x) => [
  element("Tab", `Common/${name}`, x, TAB.y, TAB.w, TAB.h),
  element("Label", name, x, TAB.y, TAB.w - 2 * TAB.padding, 72),
];

export default [
  layout("PWFLobby", [
    element("SBg", "menuBg"),
    // It reaches the right edge, so that the tiles run off the screen and not into thin air.
    element("Rect", "scrollRect", 22, ROW_Y, 1876, CARD.h + 130),
    element("Rect", "iconRect", 0, ROW_Y, CARD.w, CARD.h),
    tab("tab1", -TAB.w / 2),
    tab("tab2", TAB.w / 2),
    element("Bo", "Common/Side_Faded", -300, 254),
    element("FxBo", "Common/Side_Faded", 300, 254),
    element("Label", "title", 0, 254, 380, 72),
    hudElement,
    anchored(
      "topLeft",
      element("Button2", "Common/btn_back", 92, -68),
      // The public lobby shows the one of its mode; the friends' lobby has its tabs instead.
      ["classic", "quick"].map((name) => element("Button2", name, 300, -68, 250, 96)),
    ),
    // The guidance, which the lobby moves next to the first tile.
    element("Rect", "mask"),
    element("Rect", "ftue_callout", 0, 30, 460, 190),
    element("Label", "calloutMsg", 0, 30, 360, 150),
    element("Rect", "hand", 0, -200),
  ]),

  texts({
    "5 Rounds Match": "5 राउंड का मैच",
    "1 Round Match": "1 राउंड का मैच",
    "Classic Online": "क्लासिक ऑनलाइन",
    "Quickplay Online": "क्विक प्ले ऑनलाइन",
    Classic: "क्लासिक",
    Quick: "क्विक",
    "Let's play the first lobby!": "चलिए, पहली लॉबी में खेलें!",
  }),
];
