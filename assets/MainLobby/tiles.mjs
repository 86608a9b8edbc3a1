// The four ways to play, as both lobbies show them. The game writes each caption on the band at the bottom.
import {
  art,
  at,
  box,
  circle,
  path,
  clippedTo,
  ellipse,
  emoji,
  goldLeaf,
  group,
  lettering,
  palette,
  portrait,
  radial,
  rays,
  rect,
  ring,
  stack,
  shadowed,
  sheet,
  sparkle,
  stroked,
  suit,
  texts,
  tones,
  vertical,
} from "../kit/index.mjs";

export const TILE = { w: 326, h: 450 };
const RADIUS = 40;
const BAND_TOP = 322;
const MIDDLE = TILE.w / 2;
const lifted = shadowed(6, 5, "#10042880");

function card(rank, house) {
  const ink = house % 2 ? palette.cardRed : palette.cardBlack;
  return art(
    124,
    172,
    box(124, 172, 1, 13, vertical("#ffffff", "#ece6f5"), stroked("#cfc5e2", 1.5)),
    lettering(21, 23, rank, 34, ink),
    at(21, 51, suit(house, 21, ink)),
    at(68, 102, suit(house, 68, ink)),
  );
}

/** Cards spread about a point below them, `step` degrees apart. */
const fan = (cards, step, y) =>
  cards.map((face, i) =>
    group(
      { transform: `rotate(${(i - (cards.length - 1) / 2) * step} ${MIDDLE} ${y + 170})` },
      at(MIDDLE, y, face, lifted),
    ),
  );

const friend = (name, size, tone) => stack(portrait(name, tone, size), ring(size, 6));

const shell = vertical("#ffffff", "#c3d0ec");
const robot = art(
  230,
  200,
  rect(111, 20, 8, 30, 4, "#c3d0ec"),
  circle(115, 17, 14, vertical(tones.yellow.light, tones.yellow.base)),
  rect(4, 90, 222, 58, 20, vertical(tones.yellow.light, tones.yellow.base)),
  rect(22, 44, 186, 150, 56, shell, stroked("#8d9cc4", 2)),
  rect(40, 66, 150, 106, 42, vertical("#16255e", "#0a1136")),
  [85, 145].map((x) => [ellipse(x, 110, 14, 18, tones.teal.light), circle(x - 4, 103, 5, "#fff")]),
  path("M94 142Q115 160 136 142", "none", stroked(tones.teal.light, 7)),
);

function tile(tone, ...scene) {
  const { w, h } = TILE;
  const glints = [
    [44, 52, 26],
    [282, 74, 32],
    [36, 268, 18],
    [290, 280, 20],
  ];
  return art(
    w,
    h,
    box(w, h, 0, RADIUS, palette.bronze),
    rect(1, 1, w - 2, h - 7, RADIUS - 1, goldLeaf),
    group(
      clippedTo(rect(8, 8, w - 16, h - 21, RADIUS - 8)),
      rect(0, 0, w, h, 0, vertical(tone.base, [0.8, tone.lip])),
      ellipse(MIDDLE, 170, 230, 230, radial(tone.light, `${tone.light}00`)),
      at(MIDDLE, 175, rays(520, "#ffffff", 16), { opacity: 0.4 }),
      ellipse(MIDDLE, -50, 260, 150, "#ffffff1c"),
      glints.map(([x, y, size]) => at(x, y, sparkle(size), { opacity: 0.85 })),
      scene,
      rect(0, BAND_TOP, w, h, 0, vertical(tone.lip, palette.plum)),
      rect(0, BAND_TOP - 2, w, 5, 0, goldLeaf),
    ),
    rect(8, 8, w - 16, h - 21, RADIUS - 8, "none", stroked("#00000055", 2)),
  );
}

export default [
  sheet("MainLobby/MainLobby.plist", {
    quick_play: tile(
      tones.green,
      fan([card("K", 1), card("A", 0)], 26, 160),
      at(236, 222, emoji("high-voltage", 170), lifted),
    ),
    online: tile(
      tones.red,
      fan([card("J", 3), card("Q", 2), card("K", 1), card("A", 0)], 15, 212),
      at(MIDDLE, 78, emoji("crown", 128), lifted),
    ),
    pwf: tile(
      tones.pink,
      at(MIDDLE, 108, friend("woman-medium-skin-tone", 150, tones.yellow), lifted),
      at(94, 224, friend("man-medium-skin-tone-beard", 144, tones.teal), lifted),
      at(232, 224, friend("person-medium-dark-skin-tone-curly-hair", 144, tones.blue), lifted),
    ),
    computer: tile(
      tones.blue,
      at(MIDDLE, 126, robot, lifted),
      fan([card("Q", 3), card("A", 0), card("K", 1)], 24, 306),
    ),
  }),

  texts({
    "QUICK PLAY": "क्विक प्ले",
    CLASSIC: "क्लासिक",
    "PLAY WITH FRIENDS": "दोस्तों के साथ खेलें",
    "PLAY VS COMPUTER": "कंप्यूटर के साथ खेलें",
  }),
];
