// A new crown and what it brings, on a panel that keeps clear of the heads-up display's counters.
import { closeSpot, element, glow, layout, sheet, texts, titleSpot, art, rect, horizontal } from "../kit/index.mjs";
import { SHEET } from "./Arena.mjs";

const [W, H] = [1000, 880];
/** The lesser crowns are raised above it, by up to 115. */
const CROWN_Y = 105;
const LIGHT_Y = CROWN_Y + 45;
const REWARD_Y = -255;
/**
 * Each reward's column, its amount above its picture: the coins fly off their picture up towards the counters after a
 * dip down and away, which would pass over an amount below it.
 */
const [COLUMN_X, AMOUNT_Y, PICTURE_Y] = [180, REWARD_Y + 40, REWARD_Y - 62];

const panel = [
  element("SBo", "Common/Pop_Up_Base", 0, 0, W, H),
  element("Rect", "Arena/white_glow_1", 0, LIGHT_Y),
  element("Rect", "Rays", 0, LIGHT_Y - 10),
  element("Rect", "crown", 0, CROWN_Y, 384, 312),
  element("Rect", "white_glow_dot_2", 0, LIGHT_Y),
  element("Label", "crownUnlocked", 0, -108),
  element("SBo", "Common/Inner_Layer", 0, REWARD_Y - 28, 720, 230),
  element("Label", "coinvalue", -COLUMN_X, AMOUNT_Y, 280, 70),
  element("Rect", "Common/coinStack5", -COLUMN_X, PICTURE_Y, 150, 120),
  element("Rect", "Arena/line", 0, REWARD_Y - 28),
  element("Label", "cashValue", COLUMN_X, AMOUNT_Y, 280, 70),
  element("Rect", "IAPPopup/cash_2", COLUMN_X, PICTURE_Y, 160, 128),
  element("Image", "header", ...titleSpot(H)),
  element("Label", "title", ...titleSpot(H)),
  element("Button2", "Common/btn_close", ...closeSpot(W, H)),
].map((each) => ({ ...each, y: each.y - 70 }));

export default [
  layout("Arena/ArenaCrownGratification", [element("Rect", "Bg"), panel]),

  sheet(SHEET, {
    white_glow_1: glow(420, "#c9b3ff"),
    line: art(190, 6, rect(0, 1.5, 190, 3, 1.5, horizontal("#f3dc4e00", "#f3dc4e", "#f3dc4e00"))),
  }),

  texts({ Congratulations: "बधाई हो" }),
];
