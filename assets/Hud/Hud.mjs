import {
  anchored,
  art,
  at,
  badge,
  bar,
  cash,
  coin,
  element,
  glow,
  particles,
  plumpStar,
  sparkle,
  iconButton,
  layout,
  palette,
  panel,
  sheet,
  tones,
  vertical,
  well,
} from "../kit/index.mjs";

/** What a screen that shows the display puts into its layout. */
export const hudElement = anchored("top", element("Rect", "hud", 0, -75, 1920, 150));
export const settingsButton = iconButton(96, tones.violet, "gear-six-fill", { iconSize: 56 });

const COUNTER_Y = 15;
const XP_BAR = { x: 338, y: -38, w: 260, h: 24 };

/** A counter, from the x of its icon. The holes that popups cut for it count from there too. */
const counter = (x, { base, icon, iconSize, amount, plus }) => [
  element("Rect", base, x + 133, COUNTER_Y, 274, 68),
  element("Rect", icon, x, COUNTER_Y, ...iconSize),
  element("Label", amount, x + 128, COUNTER_Y, 164, 64),
  element("Button2", plus, x + 210, COUNTER_Y),
  element("Button2", `${plus}2`, x + 244, COUNTER_Y - 1),
];

export default [
  layout("Hud", [
    anchored(
      "left",
      element("Profile", "profileMask", 92, -2, 116, 116),
      element("Rect", "indicatorOff", 138, -46),
      element("Label", "playerName", 322, 42, 300, 38),
      element("Rect", "countryFlag", 192, 6, 40, 30),
      element("Label", "countryName", 347, 5, 250, 35),
      element("Rect", "progressBase", XP_BAR.x, XP_BAR.y, XP_BAR.w + 8, XP_BAR.h + 8),
      element("Rect", "progressBar", XP_BAR.x, XP_BAR.y),
      element("Label", "xpValue", XP_BAR.x + 10, XP_BAR.y, 200, 34),
      element("Rect", "star", 198, XP_BAR.y - 2, 64, 64),
      element("Label", "star", 198, XP_BAR.y - 5, 64, 44),
    ),
    anchored(
      "right",
      counter(-810, { base: "iapCoin", icon: "Coins", iconSize: [76, 76], amount: "coins", plus: "hudAddCoin" }),
      counter(-450, { base: "iapCash", icon: "cash", iconSize: [76, 76], amount: "cash", plus: "hudAddCash" }),
      element("Button2", "btnSettings", -84, COUNTER_Y - 4),
    ),
  ]),

  sheet("Hud/Hud.plist", {
    btnSettings: settingsButton,
    hudAdd: iconButton(80, tones.green, "plus-bold"),
    coinBase: panel(290, 68, { radius: 22, border: 3, fill: vertical(palette.night, palette.plum) }),
    Coins: coin(76),
    cash: art(76, 76, at(38, 38, cash(76))),
    star: plumpStar(72),
    progressBase: well(XP_BAR.w + 8, XP_BAR.h + 8, { radius: 16 }),
    progressBar: bar(XP_BAR.w, XP_BAR.h, tones.blue),
    indicatorOn: badge(30, tones.green),
    indicatorOff: badge(30, tones.red),
  }),

  particles("res/spine/XP_Bar2.plist", {
    art: glow(28, "#ffffff"),
    colours: ["#ffffff", tones.blue.light],
    additive: true,
    rate: 90,
    life: [0.25, 0.5],
    area: [4, XP_BAR.h],
    angle: [160, 200],
    speed: [20, 90],
    scale: [0.4, 1],
    endScale: 0.2,
  }),
  particles("res/spine/LevelUp_Blast.plist", {
    art: sparkle(56),
    colours: [palette.gold, palette.amber, palette.cream],
    additive: true,
    burst: 46,
    duration: 0,
    life: [0.6, 1.2],
    speed: [220, 720],
    drag: 2.5,
    scale: [0.5, 1.2],
    endScale: 0.2,
    spin: [-200, 200],
  }),
];
