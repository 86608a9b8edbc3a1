// Behind the room's seats: beams from the badge to each of them, along which sparks run inwards.
import { art, glow, horizontal, palette, path, rays, ring, skeleton, sparkle } from "../kit/index.mjs";
import { SEAT_OFFSETS } from "./PWFMatchMaking.mjs";

const LOOP = 3;
const RAY_COUNT = 16;

const beam = (length) =>
  art(length, 90, path(`M0 36L${length} 0V90L0 54Z`, horizontal(`${palette.gold}d0`, `${palette.amber}18`)));

const eachSeat = (name, describe) =>
  Object.fromEntries(SEAT_OFFSETS.map(([x, y], seat) => [`${name}${seat}`, describe(x, y)]));

const towards = (x, y) => ({
  art: beam(Math.hypot(x, y)),
  x: x / 2,
  y: y / 2,
  rotation: (-Math.atan2(y, x) * 180) / Math.PI,
  additive: true,
});

const swell = (rest, peak) => [
  [0, rest, "inOut"],
  [LOOP / 2, peak, "inOut"],
  [LOOP, rest],
];
const twice = (from, to, ease) =>
  [0, LOOP / 2].flatMap((start) => [
    [start, from, ease],
    [start + LOOP / 2 - 0.01, to, "step"],
  ]);

export default [
  skeleton("res/spine/matchMaking/skeleton", {
    parts: {
      rays: { art: rays(420, palette.lilac, RAY_COUNT), scale: 2.2, alpha: 0.4, additive: true },
      ...eachSeat("beam", towards),
      light: { art: glow(380, palette.amber), additive: true },
      wave: { art: ring(240, 5, palette.gold) },
      ...eachSeat("spark", () => ({ art: sparkle(44, palette.cream) })),
    },
    animations: {
      BG_VFX: {
        duration: LOOP,
        rays: {
          rotation: [
            [0, 0],
            [LOOP, 360 / RAY_COUNT],
          ],
        },
        light: { scale: swell(1, 1.2) },
        wave: { scale: twice(0.6, 1.6, "out"), alpha: twice(0.8, 0, "linear") },
        ...eachSeat("beam", () => ({ alpha: swell(0.55, 0.9) })),
        ...eachSeat("spark", (x, y) => ({ x: twice(x, 0, "in"), y: twice(y, 0, "in") })),
      },
    },
  }),
];
