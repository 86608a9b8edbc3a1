// The light of a crown, and the words that the service has for the six. One skeleton is the rays, the sparkles and the
// glints, overlaid: so a part shows only in the animation of its role.
import { glow, palette, range, rays, skeleton, sparkle, texts } from "../kit/index.mjs";

const [BEAMS, DOTS, LOOP] = [14, 12, 3];
/** From the skeleton's origin up to the middle of the crown. */
const GLINT_RISE = 25;
const GLINTS = [
  [-70, 10],
  [60, 45],
  [5, -25],
  [95, -30],
  [-35, 60],
  [-100, -40],
  [30, 80],
  [110, 30],
];

const each = (stem, count, make) => Object.fromEntries(range(count).map((i) => [`${stem}${i}`, make(i)]));

function dot(i) {
  const [angle, reach] = [(2 * Math.PI * i) / DOTS, 250 + (i % 3) * 30];
  const art = sparkle(26 + (i % 3) * 9, i % 2 ? palette.gold : "#fff");
  return { art, x: reach * Math.cos(angle), y: reach * Math.sin(angle) * 0.8, alpha: 0 };
}

/** The i-th of `count` lights up for a second, each at another time of the loop. */
function twinkle(i, count) {
  const start = (((i * 11) % count) / count) * (LOOP - 1);
  const peak = (low, high) => [
    [0, low],
    [start, low, "out"],
    [start + 0.4, high, "in"],
    [start + 1, low],
  ];
  return {
    alpha: peak(0, 1),
    scale: peak(0.3, 1),
    rotation: [
      [start, 0],
      [start + 1, 90],
    ],
  };
}

/** A finer crown has more glints. */
const glinting = (id) => [`Crown_${id}`, { duration: LOOP, ...each("glint", id + 2, (i) => twinkle(i, id + 2)) }];

const CROWNS = [
  ["Bronze", "कांस्य", "Every legend starts with a single trick.", "हर दिग्गज की शुरुआत एक हाथ से होती है।"],
  ["Silver", "चाँदी", "The regulars have begun to learn your name.", "पुराने खिलाड़ी अब आपका नाम जानने लगे हैं।"],
  ["Gold", "सोना", "Your bids are bold, and you make them.", "आपकी बोलियाँ बड़ी हैं, और पूरी भी होती हैं।"],
  ["Ruby", "रूबी", "No spade is played without your noticing.", "कोई हुकुम आपकी नज़र से नहीं बचता।"],
  ["Diamond", "हीरा", "Tables fall silent when you take a seat.", "आपके बैठते ही मेज़ पर सन्नाटा छा जाता है।"],
  ["Royal", "शाही", "The whole lounge plays for second place.", "बाकी सब दूसरे स्थान के लिए खेलते हैं।"],
];

const wordsOf = ([name, hindi, description, hindiDescription]) => [
  [name, hindi],
  [name.toUpperCase(), hindi],
  [`${name} Crown Unlocked`, `नया ताज खुला: ${hindi}`],
  [description, hindiDescription],
];

export default [
  skeleton("res/spine/crown/Crown", {
    parts: {
      light: { art: glow(256, palette.amber), scale: 1.7, alpha: 0, additive: true },
      rays: { art: rays(400, palette.gold, BEAMS), scale: 1.4, alpha: 0, additive: true },
      ...each("dot", DOTS, dot),
      ...each("glint", GLINTS.length, (i) => ({
        art: sparkle(56),
        x: GLINTS[i][0],
        y: GLINTS[i][1] + GLINT_RISE,
        alpha: 0,
      })),
    },
    animations: {
      Crown_Background_ray: {
        duration: LOOP,
        light: { alpha: 0.5 },
        // By whole beams, so that the loop has no seam.
        rays: {
          alpha: 0.9,
          rotation: [
            [0, 0],
            [LOOP, (2 * 360) / BEAMS],
          ],
        },
      },
      Crown_Background_dots: { duration: LOOP, ...each("dot", DOTS, (i) => twinkle(i, DOTS)) },
      ...Object.fromEntries(range(CROWNS.length, 1).map(glinting)),
    },
  }),

  texts(Object.fromEntries(CROWNS.flatMap(wordsOf))),
];
