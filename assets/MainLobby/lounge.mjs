// The elements that the main lobby and the offline lobby have in common, so that the two look alike.
import { anchored, element } from "../kit/index.mjs";
import { BAR } from "./icons.mjs";
import { TILE } from "./tiles.mjs";

const STRIP = { x: 225, y: -62, w: 1410 };
const TILE_PITCH = 348;
export const ICON_Y = 130;
export const CAPTION_Y = 39;

/** Along the bottom bar, from its middle. */
export const BAR_X = {
  Store: -404,
  Inventory: -214,
  Task: -24,
  leaderboard: 166,
  arena: 356,
  spinWheel: 570,
  giftBox: 816,
};

export const backdrop = [
  element("SBg", "menuBg"),
  element("Rect", "dealer", -680, -20, 420, 766),
  anchored("bottom", element("Rect", "LowerBase", 0, BAR.h / 2 - 10, BAR.w, BAR.h)),
];

export const logo = (y, h) => element("Rect", "logo", STRIP.x, y, 0, h);

/** The strip and its tiles, which all show once the strip has scrolled by `scrolled`. */
export const playStrip = (scrolled = 0) => [
  element("Rect", "scrollRect", STRIP.x, STRIP.y, STRIP.w, TILE.h + 60),
  ["quickPlay", "online", "pwf", "computer"].map((name, i) =>
    element("Button2", name, STRIP.x + (i - 1.5) * TILE_PITCH + scrolled, STRIP.y),
  ),
];

const captioned = (name) => [
  element("Label", name.toLowerCase(), BAR_X[name], CAPTION_Y),
  element("Button2", name, BAR_X[name], ICON_Y),
];

const animated = (name) =>
  [`${name}2`, name].map((each) => element("Button2", each, BAR_X[name], ICON_Y + 8, 150, 150));

export const featureButtons = [
  element("Button2", "tenRupee", 800, 290),
  anchored(
    "bottom",
    element("Rect", "arena_icon_base", BAR_X.arena, ICON_Y),
    ["Store", "Inventory", "Task", "leaderboard", "arena"].map(captioned),
    ["spinWheel", "giftBox"].map(animated),
  ),
];

export default [];
