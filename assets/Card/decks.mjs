// The backs of the decks, and the skeleton that shows them at rest and being shuffled.
import {
  art,
  at,
  box,
  circle,
  goldLeaf,
  palette,
  path,
  range,
  skeleton,
  stroked,
  suit,
  tiled,
  vertical,
} from "../kit/index.mjs";

const [W, H] = [226, 310];
const SHUFFLED = 8;

const lattice = art(
  28,
  28,
  path("M14 0L28 14L14 28L0 14Z", "none", stroked("#f3dc4e50", 1.5)),
  circle(14, 14, 2.2, "#f3dc4e80"),
);

const classicBack = art(
  W,
  H,
  box(W, H, 1, 20, "#fffdf7", stroked("#b9b0c9", 1.5)),
  box(W, H, 10, 22, vertical(palette.orchid, palette.violet)),
  box(W, H, 18, 24, tiled(lattice), stroked(goldLeaf, 3)),
  circle(W / 2, H / 2, 56, vertical(palette.purple, palette.plum), stroked(goldLeaf, 5)),
  at(W / 2, H / 2 - 2, suit(0, 66, goldLeaf)),
);

/** The pack parts into two halves that riffle together again. */
function riffle(i) {
  const side = i % 2 ? 1 : -1;
  const lands = 0.62 + i * 0.05;
  const outAndBack = (value) => [
    [0, 0, "inOut"],
    [0.3, value],
    [lands - 0.22, value, "inOut"],
    [lands, 0],
  ];
  return { x: outAndBack(side * 150), rotation: outAndBack(side * 16) };
}

export default [
  skeleton("res/spine/CardShuffle_2/Card", {
    parts: {
      pack: { scale: 0.62 },
      ...Object.fromEntries(range(SHUFFLED).map((i) => [`card${i}`, { parent: "pack", y: i * 3, attachment: "back" }])),
    },
    skins: { default: { back: classicBack }, Card_1: { back: classicBack } },
    animations: {
      CardShuffle: { duration: 1.1, ...Object.fromEntries(range(SHUFFLED).map((i) => [`card${i}`, riffle(i)])) },
    },
  }),
];
