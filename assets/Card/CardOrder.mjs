// The help panel: the spades from the ace down, beside a bar that a light runs along.
import { art, element, glow, layout, palette, path, sheet, stroked, texts, vertical } from "../kit/index.mjs";

const [X, Y] = [0, 70];
const at = (type, name, x, y, w, h) => element(type, name, X + x, Y + y, w, h);

const arrow = art(
  44,
  300,
  path(
    "M12 4H32V258H41L22 296L3 258H12Z",
    vertical(palette.gold, palette.amber, "#e0304a"),
    stroked(palette.bronze, 2),
  ),
);

const SAMPLES = [
  ["Ace", 11, 10, 9, 8],
  [7, 6, 5, 4],
  [3, 2, 1, 0],
];
const samples = SAMPLES.map((row, r) =>
  row.map((card, i) => at("Card", `${card}`, 80 + (i - (row.length - 1) / 2) * 98, 128 - r * 134)),
);

export default [
  layout("Card/CardOrder", [
    at("SBo", "Common/Pop_Up_Base", 0, 0, 760, 620),
    at("SBo", "Common/Inner_Layer", 0, -6, 700, 430),
    at("Label", "spadeTrump", 0, 252),
    at("Label", "highCard", -256, 172, 170, 56),
    at("Rect", "card_order_bar", -256, -6, 44, 300),
    at("Label", "lowCard", -256, -184, 170, 56),
    samples,
    at("Label", "aceCard", 0, -262, 680, 50),
  ]),

  sheet("Card/Card.plist", { card_order_bar: arrow, white_glow: glow(72, "#ffffff") }),

  texts({
    "Highest card": "सबसे बड़ा पत्ता",
    "Lowest card": "सबसे छोटा पत्ता",
    "Spade is the trump!": "हुकुम तुरुप है!",
    "Ace is the biggest card.": "इक्का सबसे बड़ा पत्ता है।",
  }),
];
