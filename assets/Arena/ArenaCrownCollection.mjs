// Six flags hang from a rail, each with its crown; the names and the points are under them.
import {
  art,
  badge,
  bar,
  closeSpot,
  element,
  goldLeaf,
  layout,
  path,
  range,
  rect,
  sheet,
  stack,
  stroked,
  suit,
  texts,
  titleSpot,
  tones,
  vertical,
  well,
} from "../kit/index.mjs";
import { SHEET } from "./Arena.mjs";

const [W, H] = [1800, 800];
const FLAG = { y: 85, w: 246, h: 400 };
const RAIL_Y = FLAG.y + FLAG.h / 2;
const BAR = { y: -228, w: 220, h: 26 };
const columnX = (id) => (id - 3.5) * 284;
const forEachCrown = (type, stem, y, w, h, shift = 0) =>
  range(6, 1).map((id) => element(type, `${stem}${id}`, columnX(id) + shift, y, w, h));

function flag(...fill) {
  const { w, h } = FLAG;
  const outline = (m) => `M${m} 0H${w - m}V${h - 62 - m / 2}L${w / 2} ${h - m}L${m} ${h - 62 - m / 2}Z`;
  return art(
    w,
    h,
    path(outline(4), vertical(...fill), stroked(goldLeaf, 6)),
    path(outline(18), "none", stroked("#ffffff38", 2)),
  );
}

export default [
  layout("Arena/ArenaCrownCollection", [
    element("Rect", "bgTest", 0, 0, W, H),
    element("Rect", "Common/Inner_Layer", 0, -240, W - 90, 230),
    forEachCrown("Rect", "Arena/blue_flag_", FLAG.y, FLAG.w, FLAG.h),
    element("SBo", "Arena/rail", 0, RAIL_Y, W - 110, 18),
    element("Rect", "white_glow_1"),
    forEachCrown("Rect", "Common/crown_", FLAG.y + 20, 200, 162),
    element("Rect", "white_glow_dot_2"),
    element("Rect", "Arena/spade_icon_red_flag", 0, RAIL_Y),
    forEachCrown("Label", "crownname_", -172, 250, 64),
    forEachCrown("Progress", "Arena/crown_collention_loading_bar_base_", BAR.y),
    forEachCrown("Progress", "Arena/crown_collention_loading_bar_new_", BAR.y, BAR.w, BAR.h),
    forEachCrown("Rect", "Arena/arena_coin", -292, 48, 48, -96),
    forEachCrown("Label", "points_", -292, 180, 56, 30),
    element("Image", "header", ...titleSpot(H)),
    element("Label", "title", ...titleSpot(H), 500, 80),
    element("Button2", "Common/btn_close", ...closeSpot(W, H)),
  ]),

  sheet(SHEET, {
    blue_flag: flag("#0d2f6e", tones.blue.lip, "#1a5cc0"),
    red_flag: flag("#6d1020", tones.red.lip, tones.red.base),
    rail: art(60, 18, rect(1, 1, 58, 16, 8, goldLeaf, stroked(tones.yellow.lip, 2))),
    spade_icon_red_flag: stack(badge(80, tones.red, goldLeaf), suit(0, 42, "#fff")),
    crown_collention_loading_bar_base: well(BAR.w + 10, BAR.h + 10, { radius: BAR.h / 2 + 5, fill: "#45258f" }),
    crown_collention_loading_bar: bar(BAR.w, BAR.h, tones.yellow),
  }),

  texts({ "Crown Collection": "ताज संग्रह" }),
];
