// A gift plays "Idle" while it flies and "Animation" when it lands, and then stays by the seat as that left it.
import {
  art,
  badge,
  circle,
  ellipse,
  emoji,
  glow,
  group,
  jingle,
  path,
  phrase,
  plumpStar,
  radial,
  range,
  shadowed,
  skeleton,
  synth,
  tones,
  vertical,
} from "../kit/index.mjs";
import { eased, rocking } from "../kit/motion.mjs";

const SIZE = 128;
/** The sound starts with the flight, so whatever belongs to the landing waits this long. */
const FLIGHT = 0.75;
const DURATION = 2.6;
const BITS = range(9);

function splat({ light, base, lip }, ...more) {
  const drops = range(9).map((i) => {
    const [angle, reach] = [i * 0.7 + (i % 3) * 0.12, 52 + ((i * 17) % 22)];
    return path(`M95 95L${95 + reach * Math.sin(angle)} ${95 + reach * Math.cos(angle)}`, "none", {
      strokeWidth: 16 + ((i * 7) % 14),
      strokeLinecap: "round",
    });
  });
  return art(
    190,
    190,
    group({ stroke: base, ...shadowed(3, 1, lip) }, drops, circle(95, 95, 44, base)),
    ellipse(88, 86, 34, 28, radial(light, `${light}00`)),
    more,
  );
}

// How the bits scatter from a moment on.
const bursting = (from) => (i) => {
  const [angle, reach] = [(2 * Math.PI * i) / BITS.length, 110 + ((i * 29) % 50)];
  const flight = (to) => [
    [from, 0, "out"],
    [from + 0.8, to],
  ];
  return {
    x: flight(reach * Math.sin(angle)),
    y: flight(reach * Math.cos(angle)),
    rotation: flight(i * 50),
    alpha: [
      [0, 0, "step"],
      [from, 1],
      [from + 0.45, 1],
      [from + 0.8, 0],
    ],
  };
};
const rising = (i) => {
  const from = 0.1 + i * 0.17;
  const drift = (start, end) => [
    [from, start],
    [from + 1, end],
  ];
  const side = ((i * 37) % 90) - 45;
  return {
    x: drift(side * 0.5, side * 1.5),
    y: drift(30, 150),
    scale: drift(0.5, 1.2),
    alpha: [
      [from, 0],
      [from + 0.25, 1],
      [from + 1, 0],
    ],
  };
};

// What the gift itself does when it lands.
const shownOff = {
  body: {
    scale: [
      [0, 1, "back"],
      [0.4, 1.35],
      [2.1, 1.35, "inOut"],
      [2.5, 1],
    ],
    rotation: rocking(9, 0.4, 0.36, 4),
  },
};
const beating = {
  body: {
    scale: eased(
      [0, 1],
      ...range(3).flatMap((i) =>
        [1.4, 1.15, 1.35, 1].map((size, beat) => [i * 0.8 + [0.14, 0.28, 0.42, 0.8][beat], size]),
      ),
    ),
  },
};
const squashed = {
  body: {
    scaleX: [
      [0, 1],
      [0.08, 1.4],
    ],
    scaleY: [
      [0, 1],
      [0.08, 0.5],
    ],
    alpha: [
      [0, 1, "step"],
      [0.08, 0],
    ],
  },
  after: {
    alpha: [
      [0, 0, "step"],
      [0.06, 1],
    ],
    scale: [
      [0.06, 0.4, "back"],
      [0.3, 1],
      [2, 1, "inOut"],
      [DURATION, 0.8],
    ],
    y: eased([0.5, 0], [2, -18], [DURATION, 0]),
  },
};
const BLAST = 0.7;
const exploding = {
  body: {
    rotation: rocking(10, 0, 0.08, 8),
    scale: [
      [0, 1, "in"],
      [BLAST, 1.4, "step"],
      [BLAST + 0.01, 0],
      [2.1, 0, "back"],
      [2.5, 1],
    ],
  },
  after: {
    alpha: [
      [0, 0, "step"],
      [BLAST, 1],
      [BLAST + 0.6, 1],
      [BLAST + 1.1, 0],
    ],
    scale: [
      [BLAST, 0.3, "back"],
      [BLAST + 0.25, 1.2],
      [BLAST + 1.1, 1.4],
    ],
  },
};

const landing = (instrument, pitches, step, more) => phrase(instrument, pitches, step, { from: FLIGHT, ...more });
const notes =
  (...voices) =>
  (name) =>
    jingle(name, 2.6, -14, ...voices);
const noise =
  (effects, from = FLIGHT, peak = -11) =>
  (name) =>
    synth(`sounds/${name}.mp3`, `${effects} pad ${from} 0`, peak);

/** In the order of their ids, which count from 1. */
const GIFTS = {
  Bomb: {
    picture: "bomb",
    after: emoji("collision", 210),
    bit: emoji("fire", 44),
    moves: exploding,
    scatter: bursting(BLAST),
    sound: noise("synth 1.1 brownnoise lowpass 900 fade l 0.005 1.1 1.09", FLIGHT + BLAST, -15),
  },
  Rose: {
    picture: "rose",
    bit: emoji("cherry-blossom", 34),
    moves: shownOff,
    scatter: rising,
    sound: notes(landing("harp", [65, 69, 72, 76, 81, 84], 0.11, { hold: 0.8 })),
  },
  Tomato: {
    picture: "tomato",
    after: splat(
      tones.red,
      range(6).map((i) => ellipse(72 + ((i * 19) % 48), 74 + ((i * 31) % 44), 3, 5, "#ffe9a0")),
    ),
    bit: badge(18, tones.red, tones.red.base),
    moves: squashed,
    scatter: bursting(0.06),
    isThrown: true,
    sound: noise("synth 0.3 pinknoise sinc 200-1800 tremolo 38 70 fade q 0.004 0.3 0.28"),
  },
  Egg: {
    picture: "egg",
    after: splat(
      tones.white,
      circle(95, 93, 27, vertical(tones.yellow.light, tones.yellow.base)),
      ellipse(86, 83, 8, 5, "#ffffffb0"),
    ),
    bit: art(24, 24, path("M2 8L14 1L12 10L23 13L9 23Z", "#f2dcc0")),
    moves: squashed,
    scatter: bursting(0.06),
    isThrown: true,
    sound: noise(
      "synth 0.06 whitenoise sinc 1500-5500 fade q 0.002 0.06 0.055 pad 0 0.015 repeat 2 fade t 0 0.225 0.2",
    ),
  },
  Tea: {
    picture: "hot-beverage",
    bit: glow(56, "#ffffff"),
    moves: shownOff,
    scatter: rising,
    sound: notes(landing("glockenspiel", [100, 98, 100], 0.16, { force: 60 }), landing("kalimba", [67, 72], 0.3)),
  },
  Cake: {
    picture: "birthday-cake",
    bit: emoji("balloon", 52),
    moves: shownOff,
    scatter: rising,
    sound: notes(landing("celesta", [72, 76, 79, 76, 81, 84], 0.17)),
  },
  Heart: {
    picture: "red-heart",
    bit: emoji("sparkling-heart", 38),
    moves: beating,
    scatter: rising,
    sound: notes(landing("vibraphone", [76, 81, 85], 0.28, { hold: 0.7 })),
  },
  Trophy: {
    picture: "trophy",
    bit: plumpStar(38),
    moves: shownOff,
    scatter: bursting(0.3),
    sound: notes(
      landing("brass", [67, 72, 76], 0.12, { hold: 0.11 }),
      landing("brass", [72, 79], 0, { from: FLIGHT + 0.36, hold: 0.6 }),
    ),
  },
};

const giftSkeleton = (stem, { picture, after, bit, moves, scatter, isThrown }) =>
  skeleton(stem, {
    parts: {
      carrier: {},
      body: { parent: "carrier", art: emoji(picture, SIZE) },
      ...(after && { after: { art: after, alpha: 0 } }),
      ...Object.fromEntries(BITS.map((i) => [`bit${i}`, { art: bit, alpha: 0 }])),
    },
    animations: {
      Idle: {
        duration: FLIGHT,
        carrier: {
          rotation: isThrown
            ? [
                [0, 0],
                [FLIGHT, 360],
              ]
            : rocking(10, 0, 0.3, 2),
        },
      },
      Animation: { duration: DURATION, ...moves, ...Object.fromEntries(BITS.map((i) => [`bit${i}`, scatter(i)])) },
    },
  });

export default Object.entries(GIFTS).map(([name, gift], i) => [
  giftSkeleton(`res/Gifts/${i + 1}_1/${name}`, gift),
  gift.sound(name),
]);
