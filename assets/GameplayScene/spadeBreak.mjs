// A great spade drops on the table, cracks and bursts. It stays in the scene, so everything ends invisible.
import {
  art,
  at,
  clippedTo,
  glow,
  goldLeaf,
  group,
  palette,
  path,
  range,
  rays,
  ring,
  skeleton,
  sparkle,
  suit,
  stroked,
  vertical,
} from "../kit/index.mjs";

const SIZE = 340;
const [LANDS, BREAKS, ENDS] = [0.3, 0.8, 1.6];
const SPARKS = 14;
const CRACK = "M170 0L170 50L150 105L190 150L148 200L184 245L170 290L170 340";

const spade = art(
  SIZE,
  SIZE,
  at(170, 170, suit(0, 310, palette.gold, stroked(palette.bronze, 7))),
  at(170, 170, suit(0, 310, palette.gold, stroked(palette.gold, 5))),
  at(170, 170, suit(0, 304, vertical("#5b35b5", palette.plum, palette.night))),
  at(170, 172, suit(0, 120, goldLeaf)),
);

const half = (edge) => art(SIZE, SIZE, group(clippedTo(path(`${CRACK}H${edge}V0Z`)), spade.svg));

const flash = (from, until, peak = 1) => [
  [0, 0, "step"],
  [from, peak, "in"],
  [until, 0],
];

const falls = (side) => ({
  alpha: [
    [0, 0, "step"],
    [BREAKS, 1],
    [ENDS - 0.4, 1],
    [ENDS, 0],
  ],
  x: [
    [BREAKS, 0, "out"],
    [ENDS, side * 190],
  ],
  y: [
    [BREAKS, 0, "in"],
    [ENDS, -90],
  ],
  rotation: [
    [BREAKS, 0, "out"],
    [ENDS, side * 28],
  ],
});

function flies(i) {
  const [angle, reach] = [(2 * Math.PI * i) / SPARKS, 260 + (i % 3) * 70];
  const outTo = (value) => [
    [BREAKS, 0, "out"],
    [ENDS, value],
  ];
  return {
    alpha: flash(BREAKS, ENDS),
    x: outTo(reach * Math.cos(angle)),
    y: outTo(reach * Math.sin(angle)),
    rotation: outTo(180),
  };
}

const eachSpark = (make) => Object.fromEntries(range(SPARKS).map((i) => [`spark${i}`, make(i)]));

export default [
  skeleton("res/spine/Spade_Break/Spade_Break", {
    parts: {
      rays: { art: rays(400), scale: 2.2, alpha: 0, additive: true },
      wave: { art: ring(300, 8, palette.cream), alpha: 0, additive: true },
      whole: { art: spade, alpha: 0 },
      crack: {
        parent: "whole",
        art: art(
          SIZE,
          SIZE,
          group(clippedTo(`<rect y="30" width="340" height="290"/>`), path(CRACK, "none", stroked(palette.cream, 7))),
        ),
        alpha: 0,
      },
      left: { art: half(0), alpha: 0 },
      right: { art: half(SIZE), alpha: 0 },
      light: { art: glow(256, palette.cream), scale: 2.4, alpha: 0, additive: true },
      ...eachSpark((i) => ({ art: sparkle(34 + (i % 3) * 12, palette.gold), alpha: 0 })),
    },
    animations: {
      Spade_Break: {
        duration: ENDS,
        whole: {
          alpha: [
            [0, 0],
            [LANDS / 2, 1, "step"],
            [BREAKS, 0],
          ],
          scale: [
            [0, 2.6, "in"],
            [LANDS, 0.92, "back"],
            [LANDS + 0.2, 1],
          ],
          rotation: [
            [0.55, 0],
            [0.61, -4],
            [0.67, 4],
            [0.73, -3],
            [BREAKS, 0],
          ],
        },
        crack: {
          alpha: [
            [0.5, 0],
            [0.62, 1, "step"],
            [BREAKS, 0],
          ],
        },
        rays: {
          alpha: [
            [LANDS - 0.1, 0],
            [LANDS + 0.1, 0.8],
            [BREAKS + 0.2, 0.8],
            [ENDS, 0],
          ],
          rotation: [
            [0, 0],
            [ENDS, 50],
          ],
        },
        wave: {
          alpha: flash(LANDS, BREAKS),
          scale: [
            [LANDS, 0.8, "out"],
            [BREAKS, 2.6],
          ],
        },
        light: { alpha: flash(BREAKS, BREAKS + 0.35, 0.9) },
        left: falls(-1),
        right: falls(1),
        ...eachSpark(flies),
      },
    },
  }),
];
