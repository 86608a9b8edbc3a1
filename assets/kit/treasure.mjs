// What a player wins and spends: coins, cash, stars and crowns.
import { glow, sparkle } from "./components.mjs";
import {
  art,
  at,
  circle,
  diagonal,
  ellipse,
  horizontal,
  path,
  range,
  rect,
  resized,
  shadowed,
  stroked,
  vertical,
} from "./draw.mjs";
import { suit } from "./icons.mjs";
import { tones } from "./palette.mjs";

const COIN_EDGE = "#9a5208";

export const coin = (size) =>
  resized(
    art(
      100,
      100,
      circle(50, 52.5, 46, "#c9760f", stroked(COIN_EDGE, 2)),
      circle(50, 47.5, 45.5, diagonal("#fff7b8", "#ffd83d", "#f5a817"), stroked("#c9760f", 1.5)),
      circle(50, 47.5, 35, diagonal("#f0a010", "#ffd23a"), stroked(diagonal("#c9760f", "#fff3ad"), 3)),
      at(50, 46, suit(0, 46, vertical("#fffbd9", "#ffe977")), shadowed(2.5, 0.3, "#b8690c")),
      path("M13 37A39 39 0 0 1 36 11", "none", stroked("#ffffffd0", 3.5)),
    ),
    size,
  );

const lyingCoin = art(
  100,
  56,
  path("M2 21V34A48 19 0 0 0 98 34V21Z", horizontal("#d98614", "#ffd23a", "#e89a16", "#b8690c"), stroked(COIN_EDGE, 2)),
  ellipse(50, 21, 48, 19, diagonal("#fff7b8", "#ffd23a"), stroked("#c9760f", 2)),
  ellipse(50, 21, 35, 12.5, diagonal("#f5ae1c", "#ffdf55"), stroked("#dd9014", 2)),
);

/** Each pile's columns as [x, y of the foot, coins], from the back, and its upright coins as [x, y, size]. */
const PILES = [
  { columns: [[125, 170, 5]], upright: [[185, 165, 112]] },
  {
    columns: [
      [165, 160, 8],
      [100, 190, 4],
    ],
    upright: [[205, 178, 104]],
  },
  {
    columns: [
      [150, 155, 9],
      [75, 182, 5],
      [222, 176, 6],
    ],
    upright: [[152, 182, 106]],
  },
  {
    columns: [
      [112, 150, 9],
      [195, 152, 7],
      [58, 190, 4],
      [243, 188, 5],
    ],
    upright: [[150, 180, 112]],
  },
  {
    columns: [
      [150, 135, 8],
      [75, 158, 7],
      [226, 158, 8],
      [54, 200, 3],
      [246, 202, 4],
    ],
    upright: [
      [122, 186, 96],
      [182, 190, 90],
    ],
  },
  {
    columns: [
      [105, 135, 8],
      [195, 135, 9],
      [53, 170, 7],
      [247, 170, 7],
      [150, 175, 8],
      [68, 208, 3],
      [232, 208, 3],
    ],
    upright: [[150, 184, 104]],
  },
];

/** A pile of coins, 5:4, from level 1 (a few) to 6 (a hoard). */
export function coinPile(level, w) {
  const { columns, upright } = PILES[level - 1];
  const column = ([x, y, count]) => range(count).map((i) => at(x + (((i * 7 + x) % 5) - 2), y - i * 13, lyingCoin));
  return resized(
    art(
      300,
      240,
      columns.map(column),
      upright.map(([x, y, size]) => at(x, y, coin(size), { rotate: 10 })),
      level > 2 && [at(70, 60, sparkle(36)), at(250, 42, sparkle(24))],
    ),
    w,
  );
}

const note = art(
  170,
  92,
  rect(2, 2, 166, 88, 10, vertical("#8fe86a", "#36b043"), stroked("#14672a", 4)),
  rect(13, 12, 144, 68, 7, "none", stroked("#e2ffd0b0", 3)),
  ellipse(85, 46, 29, 29, "#e6ffd4"),
  at(85, 45, suit(0, 38, "#23903a")),
  [33, 137].map((x) => circle(x, 46, 7, "#e2ffd0c0")),
);

/** A fan of banknotes, 11:8. */
export const cash = (w) =>
  resized(
    art(
      220,
      160,
      [
        [112, 98, 6],
        [110, 84, -6],
        [106, 70, -17],
      ].map(([x, y, rotate]) => at(x, y, note, { rotate, scale: 1.06 })),
    ),
    w,
  );

/** The outline of a star around a point; `inner` is the radius between its points. */
export function starOutline(x, y, outer, inner, points = 5) {
  const corner = (i) => {
    const [radius, angle] = [i % 2 ? inner : outer, (Math.PI * i) / points];
    return `${(x + radius * Math.sin(angle)).toFixed(2)} ${(y - radius * Math.cos(angle)).toFixed(2)}`;
  };
  return `M${range(2 * points)
    .map(corner)
    .join("L")}Z`;
}

export function plumpStar(size, tone = tones.yellow) {
  const [outline, paint] = [starOutline(50, 53, 42, 22), vertical(tone.light, tone.base)];
  return resized(
    art(
      100,
      100,
      path(outline, tone.lip, stroked(tone.lip, 13)),
      path(outline, paint, stroked(paint, 7)),
      path(starOutline(50, 51, 30, 15), vertical("#ffffff70", "#ffffff00")),
    ),
    size,
  );
}

/** A cut stone. */
export const jewel = (size, tone) =>
  resized(
    art(
      40,
      40,
      path("M20 2L37 20L20 38L3 20Z", tone.base, stroked(tone.lip, 2.5)),
      path("M20 3L20 20L4 20Z", tone.light),
      path("M20 37L20 20L36 20Z", tone.lip, { opacity: 0.5 }),
      circle(15, 15, 2.6, "#fff"),
    ),
    size,
  );

export const metals = {
  bronze: { light: "#ffcfa0", base: "#cf7a3a", lip: "#733612" },
  silver: { light: "#ffffff", base: "#aab6cf", lip: "#525c7a" },
  gold: { light: "#fff3ad", base: "#f5b021", lip: "#9a5208" },
  ice: { light: "#eaffff", base: "#62c4ff", lip: "#1c55a8" },
};

const CROWNS = [
  { metal: metals.bronze, stone: tones.teal, points: 3 },
  { metal: metals.silver, stone: tones.blue, points: 3 },
  { metal: metals.gold, stone: tones.green, points: 5 },
  { metal: metals.gold, stone: tones.red, points: 5, cap: tones.red },
  { metal: metals.ice, stone: tones.pink, points: 5, cap: tones.blue },
  { metal: metals.gold, stone: tones.violet, points: 7, cap: tones.violet, isRadiant: true },
];

/** The crown of an id from 1 to 6, 16:13. */
export function crown(id, w) {
  const { metal, stone, points, cap, isRadiant } = CROWNS[id - 1];
  const paint = vertical(metal.light, metal.base);
  const tips = range(points)
    .map((i) => (2 * i) / (points - 1) - 1)
    .map((t) => [160 + t * 128, 46 + Math.abs(t) * 44]);
  const dips = tips.slice(1).map(([x, y], i) => `Q${160 + ((x + tips[i][0]) / 2 - 160) * 0.8} 222 ${x} ${y}`);
  return resized(
    art(
      320,
      260,
      isRadiant && at(160, 130, glow(260)),
      cap && path("M58 190C30 30 290 30 262 190Z", vertical(cap.light, cap.base, cap.lip), stroked(cap.lip, 5)),
      path(`M62 216L${tips[0].join(" ")}${dips.join("")}L258 216Z`, paint, stroked(metal.lip, 6)),
      tips.map(([x, y]) => [
        circle(x, y - 6, points > 5 ? 13 : 16, paint, stroked(metal.lip, 5)),
        circle(x - 4, y - 10, 4, "#fff"),
      ]),
      path("M54 204Q160 186 266 204Q276 222 264 240Q160 256 56 240Q44 222 54 204Z", paint, stroked(metal.lip, 6)),
      path("M66 211Q160 196 254 211", "none", stroked("#ffffff90", 4)),
      range(points).map((i) => at(160 + ((2 * i) / (points - 1) - 1) * 80, 224, jewel(points > 5 ? 22 : 28, stone))),
      at(160, 158, jewel(40 + id * 4, stone)),
      id > 3 && [at(62, 40, sparkle(38)), at(284, 160, sparkle(28))],
    ),
    w,
  );
}
