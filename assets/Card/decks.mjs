// The skeleton that shows a deck at rest, being shuffled and being dealt. Each back is a skin.
import { DECK_COUNT, cardBack, cardShadow, range, skeleton } from "../kit/index.mjs";

const PACK = range(10);
const eachCard = (changes) => Object.fromEntries(PACK.map((i) => [`card${i}`, changes(i)]));
const STILL = { x: 0, y: 0, rotation: 0 };

/** Twice the pack parts into halves that riffle together; then it fans out and closes. */
function shuffle(i) {
  const side = i % 2 ? 1 : -1;
  const spread = i - (PACK.length - 1) / 2;
  const riffle = (start, value) => {
    const lands = start + 0.55 + i * 0.04;
    return [
      [start, 0, "inOut"],
      [start + 0.28, value],
      [lands - 0.2, value, "inOut"],
      [lands, 0],
    ];
  };
  const curve = (parted, fanned) => [
    ...riffle(0, parted),
    ...riffle(1, parted),
    [2, 0, "out"],
    [2.4, fanned],
    [2.55, fanned, "inOut"],
    [2.9, 0],
  ];
  return {
    x: curve(side * 160, spread * 38),
    y: curve(14, 36 - spread * spread * 3.6 - i * 2),
    rotation: curve(side * 16, spread * 10),
  };
}

/** From the pack to the four seats, as [x, y] in the pack's scale. */
const SEATS = [
  [-1020, -340],
  [1020, -340],
  [900, 200],
  [-900, 200],
];

function deal([x, y], i) {
  const [from, to] = [i * 0.035, 0.22 + i * 0.035];
  const flight = (start, end) => [
    [from, start, "out"],
    [to, end],
  ];
  return {
    x: flight(0, x),
    y: flight(0, y),
    rotation: flight(0, 180),
    scale: flight(1, 0.6),
    alpha: [
      [0, 1],
      [to - 0.08, 1],
      [to, 0],
    ],
  };
}

export default [
  skeleton("res/spine/CardShuffle_2/Card", {
    parts: {
      single: { attachment: "back", alpha: 0 },
      pack: { scale: 0.56 },
      ...eachCard((i) => ({ parent: "pack", y: i * 2, attachment: "back", alpha: 0 })),
      ...Object.fromEntries(
        SEATS.map((_, i) => [`dealt${i}`, { parent: "pack", y: 20, attachment: "back", alpha: 0 }]),
      ),
    },
    skins: {
      // No part shows the shadow: a face-down card draws it under the skeleton.
      default: { back: cardBack(1), shadow: cardShadow },
      ...Object.fromEntries(range(DECK_COUNT).map((deck) => [`Card_${deck}`, { back: cardBack(deck) }])),
    },
    animations: {
      Card_Idle: { duration: 1, single: { alpha: 1 } },
      CardShuffle: { duration: 3, ...eachCard((i) => ({ alpha: 1, ...shuffle(i) })) },
      CardEmpty: { duration: 0.05, ...eachCard(() => ({ alpha: 0 })) },
      Card_Distribution_2: {
        duration: 0.33,
        ...eachCard(() => ({ alpha: 1, ...STILL })),
        ...Object.fromEntries(SEATS.map((seat, i) => [`dealt${i}`, deal(seat, i)])),
      },
    },
  }),
];
