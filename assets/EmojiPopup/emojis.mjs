// An emoji nods once in the picker ("Idle") and acts in a loop in its bubble ("Animation"). It has a picture, perhaps a
// second one that it changes to, and three bits that play around it.
import { emoji, range, skeleton } from "../kit/index.mjs";
import { eased, rocking } from "../kit/motion.mjs";

const SIZE = 150;
const LOOP = 1.5;
const BITS = range(3);

/** Goes from `rest` to `peak` and back, `count` times a loop. */
const pulsing = (rest, peak, count) =>
  eased(...range(2 * count + 1).map((i) => [(i * LOOP) / (2 * count), i % 2 ? peak : rest]));
const swinging = (amount, count) => rocking(amount, 0, LOOP / (count + 1), count);
/** Shows `during` in the middle of the loop. */
const switching = (otherwise, during) => ({
  alpha: [
    [0, otherwise, "step"],
    [0.4, during, "step"],
    [1.2, otherwise],
  ],
});

/** The bits appear one after the other, and fade on their way; every second one is mirrored if `bothSides`. */
const drifting =
  ([fromX, fromY], [toX, toY], bothSides = true) =>
  (i) => {
    const [start, side] = [0.1 + i * 0.3, bothSides && i % 2 ? -1 : 1];
    const way = (from, to) => [
      [start, from, "out"],
      [start + 0.75, to],
    ];
    return {
      x: way(side * fromX, side * toX),
      y: way(fromY, toY),
      scale: way(0.5, 1.1),
      alpha: eased([start, 0], [start + 0.15, 1], [start + 0.5, 1], [start + 0.75, 0]),
    };
  };
const glinting = { bit: "sparkles", scatter: drifting([55, 35], [88, 72]) };
const tears = (to) => ({ bit: "droplet", scatter: drifting([48, 0], to) });

const EMOJIS = {
  "Happy Positive": {
    pictures: ["smiling-face-with-smiling-eyes", "beaming-face-with-smiling-eyes"],
    moves: { y: pulsing(0, 12, 2), rotation: swinging(8, 2) },
    ...glinting,
  },
  Laughing: {
    pictures: ["grinning-squinting-face", "face-with-tears-of-joy"],
    moves: { y: pulsing(0, 9, 6), scaleY: pulsing(1, 0.94, 6) },
    ...tears([98, -20]),
  },
  Rose: {
    pictures: ["rose"],
    moves: { rotation: swinging(14, 2), scale: pulsing(1, 1.1, 1) },
    bit: "red-heart",
    scatter: drifting([40, 0], [85, 70]),
  },
  Punch: {
    pictures: ["oncoming-fist"],
    moves: { scale: eased([0, 1], [0.3, 0.6], [0.42, 1.3], [0.7, 0.7], [0.82, 1.3], [LOOP, 1]) },
    bit: "collision",
    scatter: drifting([55, 35], [92, 66]),
  },
  Teasing: {
    pictures: ["winking-face-with-tongue", "squinting-face-with-tongue"],
    moves: { rotation: swinging(16, 4), x: swinging(10, 4) },
  },
  Laughter: {
    pictures: ["rolling-on-the-floor-laughing"],
    moves: { rotation: swinging(42, 3), x: swinging(26, 3), y: pulsing(0, 5, 8) },
    ...tears([98, 50]),
  },
  Sleepy: {
    pictures: ["sleeping-face", "yawning-face"],
    moves: { rotation: pulsing(0, -12, 1), scaleY: pulsing(1, 1.08, 1) },
    bit: "zzz",
    scatter: drifting([55, 35], [95, 75], false),
  },
  Time: {
    pictures: ["alarm-clock"],
    moves: { rotation: rocking(13, 0.1, 0.07, 14), y: pulsing(0, 10, 1) },
    bit: "high-voltage",
    scatter: drifting([60, 45], [92, 72]),
  },
  Worried: {
    pictures: ["worried-face", "anxious-face-with-sweat"],
    moves: { x: rocking(5, 0.3, 0.06, 16) },
    bit: "droplet",
    scatter: drifting([66, 55], [88, -15]),
  },
  Proud: {
    pictures: ["smiling-face-with-sunglasses"],
    moves: { rotation: pulsing(0, -14, 1), scale: pulsing(1, 1.12, 1), y: pulsing(0, 6, 3) },
    ...glinting,
  },
  "Happy Evil": {
    pictures: ["smiling-face-with-horns"],
    moves: { scale: pulsing(1, 1.14, 1), y: pulsing(0, 6, 7) },
    bit: "fire",
    scatter: drifting([72, -60], [92, 20]),
  },
  Praying: { pictures: ["folded-hands"], moves: { y: pulsing(0, -12, 2), scaleY: pulsing(1, 0.92, 2) }, ...glinting },
  Crying: {
    pictures: ["crying-face", "loudly-crying-face"],
    moves: { y: pulsing(0, -7, 4), rotation: swinging(5, 4) },
    ...tears([92, -66]),
  },
};

export default Object.entries(EMOJIS).map(([name, { pictures, moves, bit, scatter }], index) => {
  const [first, second] = pictures.map((picture) => emoji(picture, SIZE));
  const eachBit = (describe) => bit && Object.fromEntries(BITS.map((i) => [`bit${i}`, describe(i)]));
  return skeleton(`res/Emoji/${index}/${name}`, {
    parts: {
      body: {},
      first: { parent: "body", art: first },
      ...(second && { second: { parent: "body", art: second, alpha: 0 } }),
      ...eachBit(() => ({ art: emoji(bit, 44), alpha: 0 })),
    },
    animations: {
      Idle: { duration: 0.5, body: { rotation: rocking(8, 0, 0.2, 2) } },
      Animation: {
        duration: LOOP,
        body: moves,
        ...(second && { first: switching(1, 0), second: switching(0, 1) }),
        ...eachBit(scatter),
      },
    },
  });
});
