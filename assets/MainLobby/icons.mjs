// The lobbies' bottom bar and the icons on and above it.
import {
  art,
  at,
  circle,
  coinPile,
  emoji,
  glow,
  goldLeaf,
  image,
  lettering,
  palette,
  path,
  radial,
  range,
  rays,
  rect,
  ribbon,
  shadowed,
  sheet,
  skeleton,
  sparkle,
  stack,
  stroked,
  suit,
  texts,
  tones,
  vertical,
} from "../kit/index.mjs";

export const BAR = { w: 2048, h: 160 };
const lifted = shadowed(4, 3);

const medallion = (tone) =>
  art(
    128,
    128,
    circle(64, 66, 60, palette.bronze),
    circle(64, 62, 57, radial(tone.light, [0.75, tone.base], tone.lip), stroked(goldLeaf, 6)),
  );
const onMedallion = (name) => art(128, 128, medallion(tones.violet).svg, at(64, 61, emoji(name, 82), lifted));
const touchArea = art(150, 150);

const bottomBar = art(
  BAR.w,
  BAR.h,
  rect(0, 0, BAR.w, 22, 0, vertical("#00000000", "#00000070")),
  rect(0, 20, BAR.w, BAR.h, 0, vertical("#3d1a86", [0.35, "#23104f"], palette.night)),
  rect(0, 18, BAR.w, 6, 0, goldLeaf),
  rect(0, 24, BAR.w, 26, 0, vertical("#ffffff20", "#ffffff00")),
);

/** A glint that lights up around a moment of its animation. */
const glint = (x, y, size = 34) => ({ art: sparkle(size), x, y, alpha: 0, additive: true });
const twinkle = (time) => ({
  alpha: [
    [time - 0.2, 0],
    [time, 1],
    [time + 0.2, 0],
  ],
  scale: [
    [time - 0.2, 0.3],
    [time, 1.2],
    [time + 0.2, 0.3],
  ],
});
const unlit = { alpha: 0 };

// The lucky wheel.

const WEDGE_TONES = [tones.red, tones.yellow, tones.green, tones.blue];
const onWheel = (turn, r) => [80 + r * Math.sin(2 * Math.PI * turn), 80 - r * Math.cos(2 * Math.PI * turn)];
const wheel = art(
  160,
  160,
  range(8).map((i) => {
    const { light, base } = WEDGE_TONES[i % WEDGE_TONES.length];
    return path(
      `M80 80L${onWheel(i / 8, 66)}A66 66 0 0 1 ${onWheel((i + 1) / 8, 66)}Z`,
      vertical(light, base),
      stroked("#fff8", 1.5),
    );
  }),
);
const wheelRim = art(
  160,
  160,
  circle(80, 80, 68, "none", stroked(palette.bronze, 15)),
  circle(80, 80, 68, "none", stroked(goldLeaf, 12)),
  range(12).map((i) => circle(...onWheel(i / 12, 68), 3.4, "#fff", stroked(palette.bronze, 1))),
  circle(80, 80, 17, palette.purple, stroked(goldLeaf, 4)),
  at(80, 79, suit(0, 19, palette.gold)),
  path("M68 3H92L80 30Z", tones.red.base, stroked("#fff", 3)),
);
const resting = (figure, alpha) => ({
  duration: 1,
  halo: unlit,
  glint: unlit,
  ...Object.fromEntries(figure.map((part) => [part, { alpha, rotation: 0, y: 0, scale: 1 }])),
});
const breathing = {
  alpha: [
    [0, 0.5, "inOut"],
    [0.5, 1, "inOut"],
    [1, 0.5],
  ],
};

const spinWheel = skeleton("res/spine/SpinWheel_icon/Spin_Wheel", {
  parts: {
    halo: { art: glow(240), y: 11, additive: true },
    wheel: { art: wheel, y: 11 },
    rim: { art: wheelRim, y: 11 },
    glint: glint(56, 62),
  },
  animations: {
    // The wedges repeat every half turn.
    SpinWheel: {
      duration: 1,
      halo: breathing,
      wheel: {
        alpha: 1,
        rotation: [
          [0, 0],
          [1, 180],
        ],
      },
      rim: { alpha: 1 },
      glint: twinkle(0.5),
    },
    Static_Idle: resting(["wheel", "rim"], 1),
    Static_Disable: resting(["wheel", "rim"], 0.45),
  },
});

// The free coins and the special pack.

const hop = {
  alpha: 1,
  y: [
    [0, 0, "out"],
    [0.2, 16, "in"],
    [0.4, 0],
  ],
  rotation: [
    [0.4, 0],
    [0.5, -7],
    [0.62, 6],
    [0.74, -3],
    [0.85, 0],
  ],
};

const freeCoins = skeleton("res/spine/FreeCoin/Free_Rewards", {
  parts: {
    halo: { art: glow(290), y: 33, additive: true },
    gift: { art: emoji("wrapped-gift", 176), y: 33 },
    glint: glint(70, 96, 42),
  },
  animations: {
    Free_Rewards: { duration: 1, halo: breathing, gift: hop, glint: twinkle(0.3) },
    Static_Idle: resting(["gift"], 1),
    Static_Disable: resting(["gift"], 0.45),
  },
});

const priceRibbon = art(170, 58, ribbon(170, 58).svg, lettering(85, 23, "₹10", 34, "#fff", stroked(tones.red.lip, 5)));

const specialPack = skeleton("res/spine/tenRupee/Tarlow_10Rupee", {
  parts: {
    burst: { art: rays(250, palette.gold, 12), y: 8, additive: true },
    coins: { art: coinPile(4, 164), y: 22 },
    price: { art: priceRibbon, y: -54 },
    glint: glint(48, 48),
  },
  animations: {
    Gift_Idle: {
      duration: 2,
      burst: {
        rotation: [
          [0, 0],
          [2, 30],
        ],
      },
      coins: hop,
      glint: twinkle(1.3),
    },
  },
});

const arenaGlints = skeleton("res/spine/arena_icon/arena_icon", {
  parts: { first: glint(-32, 34, 44), second: glint(32, 34, 44), third: glint(0, 0, 60) },
  animations: { animation: { duration: 1.2, first: twinkle(0.2), second: twinkle(0.5), third: twinkle(0.9) } },
});

export default [
  sheet("MainLobby/MainLobby.plist", {
    Store: onMedallion("shopping-bags"),
    Inventory: onMedallion("backpack"),
    Task: onMedallion("clipboard"),
    leaderboard: onMedallion("trophy"),
    arena_icon_base: medallion(tones.red),
    arena_icon: stack(art(128, 128), emoji("crossed-swords", 86)),
    spinWheel: touchArea,
    giftBox: touchArea,
    tenRupee: touchArea,
  }),
  image("res/BG/LowerBase.png", bottomBar),
  spinWheel,
  freeCoins,
  specialPack,
  arenaGlints,

  texts({ Store: "स्टोर", Inventory: "इन्वेंटरी", Task: "टास्क", Leaderboard: "लीडरबोर्ड", Arena: "एरीना" }),
];
