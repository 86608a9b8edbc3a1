// One skeleton is the banner, each digit and the burst, overlaid: so a part shows only in the animations of its role.
import {
  art,
  at,
  circle,
  crown,
  element,
  glow,
  goldLeaf,
  layout,
  lettering,
  palette,
  panel,
  path,
  plumpStar,
  radial,
  range,
  rays,
  ribbon,
  ring,
  shadowed,
  skeleton,
  sparkle,
  starOutline,
  stroked,
  tones,
  vertical,
} from "../kit/index.mjs";

const [BANNER_Y, CARD_DROP] = [110, 400];
const CARD_Y = BANNER_Y - CARD_DROP;
const [BEAMS, SPARKS] = [14, 18];
const [LOOP, CARD_INTRO, EXIT] = [2, 1, 0.4];

const medallion = art(
  460,
  460,
  path(starOutline(230, 230, 218, 186, 16), goldLeaf, { ...stroked(palette.bronze, 6), ...shadowed(5, 3) }),
  circle(230, 230, 172, palette.bronze),
  circle(230, 230, 164, radial(palette.orchid, palette.purple, palette.plum), stroked(goldLeaf, 9)),
  circle(230, 230, 146, "none", stroked("#ffffff38", 3)),
);

const band = ribbon(760, 150);
const titleOf = (words) =>
  art(
    band.w,
    band.h,
    band.svg,
    lettering(380, 60, words, 92, vertical("#ffffff", "#ffe9a8"), stroked(tones.red.lip, 12)),
  );
const title = titleOf("LEVEL UP!");

const digit = (n) =>
  art(
    170,
    230,
    lettering(85, 122, n, 200, palette.plum, stroked(palette.plum, 20)),
    lettering(
      85,
      114,
      n,
      200,
      vertical([0.25, "#fffde6"], [0.5, "#ffe45c"], [0.75, palette.amber]),
      stroked("#a34a08", 10),
    ),
  );

const star = (side) => ({
  parent: "banner",
  art: plumpStar(130),
  x: side * 285,
  y: -10,
  rotation: side * 16,
  alpha: 0,
});
const eachSpark = (make) => Object.fromEntries(range(SPARKS).map((i) => [`spark${i}`, make(i)]));

const between = (start, end, from, to, ease) => [
  [start, from, ease],
  [end, to],
];
const popsIn = (start) => ({
  alpha: between(start, start + 0.1, 0, 1),
  scale: between(start, start + 0.4, 0.2, 1, "back"),
});
const fadesOut = { alpha: between(0, EXIT, 1, 0) };
const shrinks = { scale: between(0, EXIT, 1, 0.3, "in") };
const beats = (peak) => ({
  scale: [
    [0, 1, "inOut"],
    [LOOP / 2, peak, "inOut"],
    [LOOP, 1],
  ],
});
/** By a beam a second, so that one animation takes over from another without a jump. */
const turning = (seconds) => ({ rotation: between(0, seconds, 0, (seconds * 360) / BEAMS) });
const idle = { duration: LOOP, rays: turning(LOOP), left: beats(1.15), right: beats(1.15) };

function flies(i) {
  const [angle, reach] = [(2 * Math.PI * i) / SPARKS, 380 + (i % 3) * 90];
  return {
    alpha: [
      [0, 0],
      [0.15, 1, "in"],
      [1.1, 0],
    ],
    x: between(0, 1.1, 190 * Math.cos(angle), reach * Math.cos(angle), "out"),
    y: between(0, 1.1, 190 * Math.sin(angle), reach * Math.sin(angle), "out"),
    rotation: between(0, 1.1, 0, 200),
  };
}

export default [
  layout("LevelUp", [
    element("Rect", "bg", 0, BANNER_Y),
    element("Rect", "coinStack3", -200, CARD_Y, 0, 108),
    element("Label", "CoinLabel", -45, CARD_Y - 4, 150, 57),
    element("Rect", "cash", 120, CARD_Y, 0, 84),
    element("Label", "CashLabel", 240, CARD_Y - 4, 100, 57),
    element("Rect", "Icon", -70, CARD_Y, 0, 104),
    element("Label", "ValueLabel", 60, CARD_Y - 4, 190, 65),
  ]),

  skeleton("res/LevelUP_Json/Level Up", {
    parts: {
      banner: {},
      light: { parent: "banner", art: glow(256, palette.orchid), scale: 4.4, alpha: 0, additive: true },
      rays: { parent: "banner", art: rays(440, palette.gold, BEAMS), scale: 2.4, alpha: 0, additive: true },
      card: { art: panel(660, 170), y: -CARD_DROP, alpha: 0 },
      left: star(-1),
      right: star(1),
      medallion: { parent: "banner", art: medallion, alpha: 0 },
      crown: { parent: "banner", art: art(220, 190, at(110, 92, crown(4, 200), shadowed(4, 3))), y: 222, alpha: 0 },
      title: { parent: "banner", art: title, y: -212, alpha: 0 },
      figure: {},
      digit: { parent: "figure", attachment: "digit", alpha: 0 },
      wave: { art: ring(400, 8, palette.cream), alpha: 0, additive: true },
      ...eachSpark((i) => ({ art: sparkle(36 + (i % 3) * 14, i % 2 ? palette.gold : "#fff"), alpha: 0 })),
    },
    skins: {
      default: { digit: digit(0) },
      // The banner's words for a player who reads Hindi.
      hi: { title: titleOf("लेवल अप!") },
      ...Object.fromEntries(range(10).map((n) => [`Number_${n}`, { digit: digit(n) }])),
    },
    animations: {
      Intro: {
        duration: 1,
        light: { alpha: between(0, 0.5, 0, 1) },
        rays: { alpha: between(0.1, 0.6, 0, 1), ...turning(1) },
        medallion: { ...popsIn(0), rotation: between(0, 0.6, -90, 0, "out") },
        title: popsIn(0.2),
        crown: { alpha: between(0.35, 0.45, 0, 1), y: between(0.35, 0.9, 130, 0, "bounce") },
        left: popsIn(0.45),
        right: popsIn(0.55),
      },
      Loop: idle,
      Exit: {
        duration: EXIT,
        banner: shrinks,
        ...Object.fromEntries(
          ["light", "rays", "medallion", "title", "crown", "left", "right"].map((part) => [part, fadesOut]),
        ),
      },
      WithCard_Intro: { duration: CARD_INTRO, rays: turning(CARD_INTRO), card: popsIn(0.55) },
      WithCard_Loop: idle,
      WithCard_Exit: { duration: EXIT, card: { ...fadesOut, ...shrinks } },
      Card_VFX: {
        duration: 1.1,
        wave: { alpha: between(0, 0.7, 1, 0, "in"), scale: between(0, 0.7, 1, 2.6, "out") },
        ...eachSpark(flies),
      },
      Numbers_Intro: {
        duration: 0.8,
        digit: { alpha: between(0.3, 0.45, 0, 1), scale: between(0.3, 0.8, 2.4, 1, "back") },
      },
      Numbers_Loop: { duration: LOOP, figure: beats(1.06) },
      Numbers_Exit: { duration: EXIT, digit: { ...fadesOut, ...shrinks } },
    },
  }),
];
