// The face of a card. In a hand only its left half shows, so the corner carries a large rank and the house.
import { court } from "../kit/courts.mjs";
import {
  art,
  at,
  blurred,
  box,
  cardShadow,
  circle,
  clippedTo,
  element,
  goldLeaf,
  group,
  layout,
  lettering,
  palette,
  path,
  range,
  resized,
  sheet,
  stroked,
  suit,
  vertical,
} from "../kit/index.mjs";

const [W, H] = [226, 310];
const RANKS = ["2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"];
const [JACK, ACE] = [9, 12];

const isRed = (house) => house % 2 === 1;
const ink = (house) => (isRed(house) ? vertical("#e5393c", "#b5161f") : vertical("#433c48", "#1c1820"));

const paper = art(
  W,
  H,
  box(W, H, 1, 20, vertical("#ffffff", "#fffdf6", "#f3eddf"), stroked("#a9a0b4", 1.5)),
  box(W, H, 3, 20, "none", stroked("#ffffff", 2)),
);

const highlight = art(
  W + 60,
  H + 60,
  box(W + 60, H + 60, 27, 48, "none", { ...stroked(palette.amber, 16), ...blurred(8) }),
  box(W + 60, H + 60, 30, 50, "none", stroked(goldLeaf, 8)),
);

/** White, for the card to tint. */
function numeral(rank) {
  const text = RANKS[rank];
  const isWide = text.length > 1;
  const letters = art(120, 84, lettering(60, 42, text, 88, "#fff", { letterSpacing: isWide ? -5 : 0 }));
  return art(80, 84, at(isWide ? 43 : 40, 42, letters, { scaleX: isWide ? 0.76 : text === "Q" ? 0.92 : 1 }));
}

/** A figure in a frame whose corners step aside for the indices. */
function framedCourt(house, rank) {
  const [w, h] = [198, 282];
  const outline =
    "M76 2H186Q196 2 196 12V146Q196 154 188 154H156Q134 154 134 176V268Q134 280 122 280H12Q2 280 2 270V136Q2 128 10 128H42Q64 128 64 106V14Q64 2 76 2Z";
  return art(
    w,
    h,
    path(outline, isRed(house) ? "#fff1dc" : "#f0edfb"),
    group(clippedTo(path(outline)), at(w / 2, h / 2, court(house, rank, w - 4, h - 4))),
    path(outline, "none", stroked("#c9962e", 2.5)),
  );
}

const aceSign = (house) =>
  art(
    132,
    132,
    at(66, 66, suit(house, 128, ink(house))),
    at(66, house === 0 ? 66 : 64, suit(house, 62, goldLeaf)),
    at(66, house === 0 ? 66 : 64, suit(house, 46, ink(house))),
  );

/** A flourish above and below the ace's sign; white, for the card to tint. */
function flourish() {
  const curl = [
    path("M44 24C34 24 30 10 18 12C8 14 10 26 18 24C22 23 22 18 18 18", "none", stroked("#fff", 2.5)),
    circle(4, 22, 2.2, "#fff"),
  ];
  return art(
    96,
    32,
    curl,
    group({ transform: "translate(96 0) scale(-1 1)" }, curl),
    path("M48 2L55 14L48 26L41 14Z", "#fff"),
  );
}

const houseFrames = (house) => [
  [`CardLogo/${house}`, suit(house, 92, ink(house))],
  [`CardLogo/${house}/${ACE}`, aceSign(house)],
  ...range(3, JACK).map((rank) => [`CardLogo/${house}/${rank}`, framedCourt(house, rank)]),
];

/** An element and its twin in the opposite corner. */
const twins = (name, x, y) => [element("Rect", name, x, y), element("Rect", `${name}2`, -x, -y)];

export default [
  layout("Card", [
    element("Rect", "bg_shadow", -5, -2),
    element("Rect", "bg"),
    element("Rect", "logo"),
    element("Rect", "face_logo"),
    twins("ace_design", 0, 86),
    twins("rank", -73, 114),
    twins("family", -75, 56),
    element("Rect", "bg_back"),
    element("Rect", "bg_highlight"),
  ]),

  sheet("Card/Card.plist", {
    bg: paper,
    bg_shadow: cardShadow,
    bg_highlight: highlight,
    ace_design: resized(flourish(), 78),
    ...Object.fromEntries(range(13).map((rank) => [`Rank/${rank}`, numeral(rank)])),
    ...Object.fromEntries(range(4).flatMap(houseFrames)),
  }),
];
