// The store, its grid and its cells.
import {
  anchored,
  art,
  at,
  cash,
  coinPile,
  element,
  emoji,
  glow,
  glyph,
  goldLeaf,
  layout,
  palette,
  panel,
  path,
  plate,
  rays,
  shadowed,
  sheet,
  sparkle,
  starOutline,
  stroked,
  texts,
  tones,
  vertical,
  well,
} from "../kit/index.mjs";
import { CELL, fullScreenChrome, goldWords } from "./parts.mjs";

const [Y, H] = [-92, 850];
const GRID = { x: -190, w: 1190 };
const SIDE = { x: 672, w: 470 };
const TAB = { x: -846, w: 130, h: 270 };

const tab = (number, y, icon, size) => [
  element("Tab", `Common/tab${number}`, TAB.x, y, TAB.w, TAB.h),
  element("Rect", icon, TAB.x, y, ...size),
];

const shortcut = (x, name, pill, label) => [
  element("Button2", `${name}2`, x, -78),
  element("Button2", name, x, -84, 150, 150),
  element("Rect", `Oval_Bg${pill}`, x, -166, 226, 48),
  element("Rect", `Timer${pill}`, x - 88, -165, 28, 28),
  element("Label", `next${label}`, x - 38, -167),
  element("Label", `coinTimer${label}`, x + 56, -167, 110, 40),
];

const starterRow = (y, picture, amount) => [
  element("Rect", picture, SIDE.x - 92, y, 220, 176),
  element("Label", `${amount}1`, SIDE.x + 116, y + 22, 180, 50),
  element("Label", `${amount}2`, SIDE.x + 116, y - 26, 180, 40),
];

/** What shows in the starter pack's place once it is bought. */
const hoard = art(
  SIDE.w,
  H,
  panel(SIDE.w, H).svg,
  at(235, 420, rays(450)),
  at(235, 420, glow(420)),
  at(235, 130, emoji("shopping-bags", 150), shadowed(5, 4)),
  at(235, 400, emoji("money-bag", 250), shadowed(6, 5)),
  at(150, 560, coinPile(5, 230)),
  at(330, 590, cash(190), shadowed()),
  at(235, 700, coinPile(2, 170)),
  [at(80, 290, sparkle(40)), at(395, 330, sparkle(30)), at(390, 730, sparkle(36))],
);

export default [
  layout("IAPPopup", [
    fullScreenChrome,
    anchored("top", shortcut(-590, "spinWheel", 2, 1), shortcut(-310, "giftBox", 1, 2)),
    tab(1, 150, "Coins", [88, 88]),
    tab(2, -140, "cash", [110, 80]),
    element("Rect", "taskPanel", GRID.x, Y, GRID.w, H),

    element("Bo", "hoard", SIDE.x, Y),
    element("Rect", "Starter_Base", SIDE.x, Y, SIDE.w, H),
    element("Rect", "Starter_Pack", SIDE.x - 16, 206),
    starterRow(30, "coins_4", "starterCoin"),
    element("Rect", "Plus", SIDE.x, -106, 64, 64),
    starterRow(-240, "cash_2", "starterCash"),
    element("Rect", "Tag", SIDE.x + 196, 322, 150, 150),
    element("Label", "sale", SIDE.x + 194, 321, 140, 60),
    element("Button2", "startPack", SIDE.x, -424, 320, 104),
  ]),

  layout("IAPPanel", [
    element("Rect", "IAPPopup/Avatar_Base", 0, 0, GRID.w, H),
    element("Rect", "scrollArea", 0, -14, GRID.w - 40, H - 40),
    // Its x counts inside the scroll area, which is 40 narrower than the panel.
    element("Rect", "cellSize", -CELL.w - 20, 0, CELL.w, CELL.h - 20),
  ]),

  layout("IAPCell", [
    element("Bo", "IAPPopup/packBase"),
    element("Label", "prize", 0, 134, 300, 56),
    element("Rect", "coinStack", 0, 12),
    element("Button2", "buy", 0, -124, 260, 84),
  ]),

  sheet("IAPPopup/IAPPopup.plist", {
    Avatar_Base: panel(240, 240, { fill: vertical(palette.violet, palette.plum) }),
    packBase: art(
      350,
      358,
      plate(350, 358, { radius: 30 }).svg,
      at(175, 172, rays(330, palette.lilac, 12), { opacity: 0.6 }),
      at(175, 172, glow(280, palette.lilac), { opacity: 0.6 }),
      at(175, 44, well(310, 60, { radius: 22 })),
    ),
    hoard,
    Starter_Base: panel(240, 240, { fill: vertical("#c42f86", "#8f1f78", "#5a1470") }),
    Starter_Pack: goldWords(400, ["STARTER", "PACK"], 72),
    Starter_Pack_hi: goldWords(400, ["स्टार्टर", "पैक"], 72),
    Plus: glyph("plus-bold", 64, palette.gold),
    Tag: art(
      150,
      150,
      path(starOutline(75, 75, 69, 58, 14), goldLeaf, { ...stroked(tones.yellow.lip, 3), ...shadowed() }),
    ),
  }),

  texts({ "   EXTRA": "   ज़्यादा" }),
];
