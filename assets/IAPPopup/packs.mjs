// The pictures of the coin and cash packs, from the smallest to the largest.
import { art, at, cash, coinPile, range, shadowed, sheet } from "../kit/index.mjs";

const [W, H] = [260, 208];

/** Each pack's fans of notes as [x, y, width, turn], from the back. */
const FANS = [
  [[130, 112, 170, 0]],
  [
    [104, 84, 166, -8],
    [152, 134, 176, 6],
  ],
  [
    [130, 70, 150, 0],
    [80, 136, 146, -8],
    [180, 140, 146, 10],
  ],
];
const heap = (rows) =>
  range(rows).flatMap((row) =>
    range(row + 1).map((i) => [
      130 + (i - row / 2) * (132 / (rows - 1)),
      54 + row * (102 / (rows - 1)),
      120,
      (i - row / 2) * 9,
    ]),
  );

const cashPack = (level) =>
  art(
    W,
    H,
    (FANS[level - 1] ?? heap(level - 1)).map(([x, y, w, rotate]) => at(x, y, cash(w), { rotate, ...shadowed() })),
  );

const packs = range(6, 1).flatMap((level) => [
  [`coins_${level}`, coinPile(level, W)],
  [`cash_${level}`, cashPack(level)],
]);

export default [sheet("IAPPopup/IAPPopup.plist", Object.fromEntries(packs))];
