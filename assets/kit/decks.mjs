// The backs of the decks.
import { box, goldLeaf, rays, softShadow, sparkle } from "./components.mjs";
import {
  art,
  at,
  circle,
  clippedTo,
  ellipse,
  group,
  path,
  range,
  shadowed,
  stroked,
  tiled,
  vertical,
} from "./draw.mjs";
import { emoji, suit } from "./icons.mjs";
import { palette } from "./palette.mjs";
import { crown, starOutline } from "./treasure.mjs";

const [W, H] = [226, 310];
const [X, Y] = [W / 2, H / 2];

const pattern = (w, h, ...shapes) => box(W, H, 0, 0, tiled(art(w, h, shapes)));
const medallion = (fill, trim, emblem) => [circle(X, Y, 56, fill, stroked(trim, 5)), at(X, Y - 2, emblem)];
const petals = (count, reach, length, fill, edge) =>
  range(count).map((i) =>
    ellipse(X, Y - reach, length * 0.42, length, fill, {
      ...stroked(edge, 1.5),
      transform: `rotate(${(360 * i) / count} ${X} ${Y})`,
    }),
  );

const printedBack = (ground, trim, ...design) =>
  art(
    W,
    H,
    box(W, H, 1, 20, "#fffdf7", stroked("#b9b0c9", 1.5)),
    box(W, H, 10, 22, ground),
    group(clippedTo(box(W, H, 18, 24, "#000")), design),
    box(W, H, 18, 24, "none", stroked(trim, 3)),
  );

const BACKS = [
  printedBack(
    vertical("#2f7fe8", "#143f9c"),
    "#fff",
    pattern(20, 20, path("M0 0L20 20M20 0L0 20", "none", stroked("#ffffff50", 2))),
    path(`M${X} 78L173 ${Y}L${X} 232L53 ${Y}Z`, "#16469f", stroked("#fff", 5)),
    at(X, Y - 2, suit(0, 58, "#fff")),
  ),
  printedBack(
    vertical(palette.orchid, palette.violet),
    goldLeaf,
    pattern(
      28,
      28,
      path("M14 0L28 14L14 28L0 14Z", "none", stroked("#f3dc4e50", 1.5)),
      circle(14, 14, 2.2, "#f3dc4e80"),
    ),
    medallion(vertical(palette.purple, palette.plum), goldLeaf, suit(0, 66, goldLeaf)),
  ),
  printedBack(
    vertical("#e0304a", "#86122a"),
    goldLeaf,
    pattern(19, 19, circle(9, 9, 2, "#ffd98a70")),
    petals(16, 66, 24, "#9c1630", "#ffd98a"),
    petals(12, 44, 24, "#ff9f1c", "#fff3ad"),
    petals(8, 24, 20, "#fff6d8", "#e0304a"),
    circle(X, Y, 14, goldLeaf, stroked("#86122a", 2)),
    [18, H - 18].map((y) => path(starOutline(X, y, 34, 24, 12), goldLeaf)),
  ),
  printedBack(
    vertical("#17b598", "#075a5c"),
    goldLeaf,
    pattern(
      32,
      32,
      [
        [0, 0],
        [32, 0],
        [16, 16],
        [0, 32],
        [32, 32],
      ].map(([x, y]) => path(`M${x - 16} ${y}a16 16 0 0 0 32 0`, "none", stroked("#c8ffe960", 2))),
    ),
    medallion(vertical("#fffbe6", "#ffe9a8"), goldLeaf, emoji("peacock", 88)),
  ),
  printedBack(
    vertical("#0b1040", "#33238c"),
    "#c5d2ff",
    range(34).map((i) =>
      at(W * ((i * 0.618034) % 1), H * ((i * 0.414214) % 1), sparkle(5 + ((i * 7) % 13), "#fff6d8")),
    ),
    circle(X, Y, 70, "none", { ...stroked("#c5d2ff", 3), strokeDasharray: "0 10" }),
    at(X, Y, emoji("crescent-moon", 104), shadowed(0, 8, "#ffe45c")),
  ),
  printedBack(
    vertical("#ffb52e", "#e8541c"),
    "#5a1e08",
    range(9).map((i) =>
      path(`M0 ${i * 38}q50 -4 84 22q-44 -8 -84 2ZM${W} ${i * 38 - 16}q-50 -4 -84 22q44 -8 84 2Z`, "#3a1406"),
    ),
    medallion(vertical("#5a1e08", "#2a0d03"), "#fff3ad", emoji("tiger-face", 88)),
  ),
  printedBack(
    vertical("#2c2733", "#0c0a10"),
    goldLeaf,
    at(X, Y, rays(400, palette.gold, 24), { opacity: 0.7 }),
    [98, 84].map((r) =>
      path(
        `M${X} ${Y - r * 1.3}L${X + r * 0.9} ${Y}L${X} ${Y + r * 1.3}L${X - r * 0.9} ${Y}Z`,
        "#141118",
        stroked(goldLeaf, 2.5),
      ),
    ),
    at(X, Y - 4, crown(4, 104)),
  ),
];

export const DECK_COUNT = BACKS.length;

/** Under a card. The decks carry it beside their backs, so that a face-down card draws both from one page. */
export const cardShadow = softShadow(W + 36, H + 36, 18, 20, "#0a0318a0");

export const cardBack = (deck) => BACKS[deck];
