// The crown on the left and its card on the right, over the bar of points with its markers.
import {
  art,
  at,
  badge,
  bar,
  closeSpot,
  crown,
  element,
  glyph,
  layout,
  path,
  sheet,
  shadowed,
  stroked,
  texts,
  titleSpot,
  tones,
  vertical,
  well,
} from "../kit/index.mjs";

export const SHEET = "Arena/Arena.plist";

const [W, H] = [1640, 840];
/** Lowers the panel so that its plaque and close button clear the lobby's counters above it. */
const belowCounters = (elements) => elements.flat(Infinity).map((each) => ({ ...each, y: each.y - 26 }));
const CROWN = { x: -520, y: 120 };
const CARD = { x: 245, y: 172, w: 1010, h: 200 };
const BAR = { x: -40, y: -232, w: 1240, h: 44 };
const BAR_END = BAR.x + BAR.w / 2;
/** From the bar up to the middle of a marker. */
const MARKER_RISE = 130;
const COUNTER = { x: -740, y: 372 };

/** A card that points down at the bar; dark enough for white lettering. */
function pointer(rim, ...fill) {
  const outline = "M34 8H146Q172 8 172 34V142Q172 168 146 168H110L90 192L70 168H34Q8 168 8 142V34Q8 8 34 8Z";
  return art(180, 204, path(outline, vertical(...fill), { ...stroked(rim, 6), ...shadowed(3, 2) }));
}

const crownAndCard = [
  element("Rect", "Rays", CROWN.x, CROWN.y + 45),
  element("Rect", "crown", CROWN.x, CROWN.y, 368, 299),
  element("Rect", "white_glow_1", CROWN.x, CROWN.y),
  element("Label", "earnCrownPoint", CARD.x, 326, CARD.w, 84),
  element("SBo", "Common/Inner_Layer", CARD.x, CARD.y, CARD.w, CARD.h),
  element("Rect", "crownDesc", CARD.x - 400, CARD.y, 144, 117),
  element("Label", "crownName", CARD.x - 85, CARD.y + 40, 420, 90),
  element("Label", "crownDescription", CARD.x - 85, CARD.y - 44, 420, 90),
  element("SBo", "Common/Oval_Bg", CARD.x + 345, CARD.y, 300, 76),
  element("ScBo", "arena_coin", CARD.x + 205, CARD.y, 84, 84),
  element("Label", "pointsearned", CARD.x + 372, CARD.y, 226, 64),
];

const points = [
  element("Progress", "yellow_loading_bar_base", BAR.x, BAR.y, BAR.w + 14, BAR.h + 14),
  element("Progress", "yellow_loading_bar", BAR.x, BAR.y, BAR.w, BAR.h),
  element("Rect", "IAPPopup/cash_2", BAR_END + 135, BAR.y + 130, 160, 128),
  element("Rect", "Common/coinStack5", BAR_END + 60, BAR.y + 105, 150, 120),
  element("Tab", "target", BAR_END + 110, BAR.y, 180, 76),
  element("Label", "arenaTargetPoint", BAR_END + 110, BAR.y, 170, 64),
  element("Rect", "Reward", 0, BAR.y + MARKER_RISE, 180, 204),
  element("Rect", "arena_coin", 0, BAR.y, 72, 72),
];

const counter = [
  element("Rect", "iapCoin", COUNTER.x + 125, COUNTER.y),
  element("Rect", "Hud/Coins", COUNTER.x, COUNTER.y, 76, 76),
  element("Rect", "Hud/cash", COUNTER.x, COUNTER.y, 76, 76),
  element("Label", "coins", COUNTER.x + 145, COUNTER.y, 220, 64),
];

export default [
  layout(
    "Arena",
    belowCounters([
      element("SBo", "Common/Pop_Up_Base", 0, 0, W, H),
      crownAndCard,
      points,
      counter,
      element("Image", "header", ...titleSpot(H)),
      element("Label", "title", ...titleSpot(H), 480, 80),
      element("Button2", "Common/btn_close", ...closeSpot(W, H)),
      element("Button2", "crownCollection", -260, -358, 480, 92),
      element("Button2", "Rules", 260, -358, 480, 92),
    ]),
  ),

  layout("Arena/ArenaRewardCell", [
    ["blue", "green", "yellow"].map((colour) => element("Rect", `Arena/${colour}_pointer_bg_1`, 0, 0, 180, 204)),
    element("Rect", "Arena/tick_mark_bg", 78, 86, 56, 56),
    element("Rect", "Arena/tick_mark", 78, 86, 32, 32),
    element("Label", "TapToClaim", 0, 118),
    element("Rect", "Common/coinStack4", 0, 44, 115, 92),
    element("Rect", "Common/cash", 0, 42, 110, 80),
    element("Rect", "crown", 0, 44, 104, 85),
    element("Label", "price", 0, -32, 130, 50),
    element("Label", "point", 0, -MARKER_RISE - 60, 180, 60),
  ]),

  sheet(SHEET, {
    yellow_loading_bar_base: well(96, BAR.h + 14, { radius: BAR.h / 2 + 7 }),
    yellow_loading_bar: bar(BAR.w, BAR.h, tones.yellow),
    blue_pointer_bg_1: pointer(tones.blue.light, tones.blue.base, tones.blue.lip),
    green_pointer_bg_1: pointer(tones.green.light, tones.green.base, tones.green.lip),
    yellow_pointer_bg_1: pointer(tones.yellow.light, tones.yellow.base, "#c9560a"),
    tick_mark_bg: badge(56, tones.green),
    tick_mark: glyph("check-bold", 32),
    Crown_Collection_icon: art(72, 62, at(36, 29, crown(4, 68), shadowed(2, 1))),
    Arena_Rules_icon: art(60, 60, at(30, 28, glyph("book-open-text-fill", 52), shadowed(2, 1))),
  }),

  texts({
    ARENA: "एरीना",
    "Earn crown points to unlock crowns!": "ताज खोलने के लिए ताज अंक कमाएँ!",
    "Tap To Claim": "पाने के लिए टैप करें",
  }),
];
