import {
  anchored,
  art,
  at,
  blurred,
  coinPile,
  crown,
  element,
  ellipse,
  emoji,
  glow,
  layout,
  palette,
  panel,
  particles,
  range,
  rays,
  shadowed,
  sheet,
  sparkle,
  texts,
  tones,
  vertical,
} from "../kit/index.mjs";
import {
  BULBS,
  BULB_RADIUS,
  RADIUS,
  bulb,
  hubButton,
  litBulb,
  pedestal,
  pointer,
  polar,
  rim,
  wheel,
} from "./wheel.mjs";

const WHEEL_Y = -8;
const TITLE_Y = 474;
const PLINTH_Y = -476;

const onWheel = (type, name, size = 0) => element(type, name, 0, WHEEL_Y, size, size);

const bulbs = range(BULBS).map((i) => {
  const [x, y] = polar((i + 0.5) / BULBS, BULB_RADIUS);
  return element("Rect", "Bulb_Off", x, WHEEL_Y - y);
});

/** Heaps of coins on the floor, with something precious among them. */
const hoard = (prize) =>
  art(
    560,
    480,
    at(280, 260, glow(440, palette.amber), { opacity: 0.55 }),
    ellipse(280, 446, 250, 18, "#000000a0", blurred(6)),
    at(300, 235, coinPile(5, 320)),
    at(175, 345, coinPile(6, 290), shadowed()),
    at(420, 368, coinPile(3, 230), shadowed()),
    at(310, 372, prize, shadowed(4, 4)),
  );

const glints = { art: sparkle(48), additive: true, spin: [-120, 120] };

export default [
  layout("LuckySpin", [
    element("Rect", "menuBg"),
    element("ScBo", "halo", 0, WHEEL_Y, 1700, 1500),
    onWheel("Rect", "Rays"),
    onWheel("Rect", "glints"),
    element("Bo", "hoardLeft", -630, -280),
    element("FxBo", "hoardRight", 630, -280),
    element("Bo", "pedestal", 0, PLINTH_Y + 64),
    onWheel("Rect", "circle"),
    onWheel("Label", "slotCenter"),
    onWheel("Rect", "circleAlpha", 2 * RADIUS + 6),
    onWheel("Bo", "rim"),
    bulbs,
    element("Bo", "Common/Ribbon", 0, TITLE_Y - 14),
    element("Label", "title", 0, TITLE_Y - 2),
    element("Rect", "pointer", 0, WHEEL_Y + BULB_RADIUS + 22),
    onWheel("Button2", "Spin"),
    element("Label", "timer", 0, PLINTH_Y, 570, 64),
    element("Button2", "SpinAgain", 0, -368, 326, 108),
    anchored("topLeft", element("Button2", "Common/btn_back", 92, -78)),
    anchored(
      "topRight",
      element("Button2", "iapCoin", -195, -70),
      element("Rect", "Common/Coins", -325, -70, 84, 84),
      element("Label", "coins", -172, -70),
    ),
  ]),

  sheet("LuckySpin/LuckySpin.plist", {
    halo: glow(200, "#dd5fe0"),
    Rays: rays(1400, palette.gold, 18),
    hoardLeft: hoard(crown(4, 200)),
    hoardRight: hoard(emoji("wrapped-gift", 170)),
    pedestal,
    circle: wheel,
    rim,
    pointer,
    Spin: hubButton,
    Bulb_Off: bulb,
    Bulb_1: litBulb,
    timerBase: panel(590, 72, { radius: 24, border: 3, fill: vertical("#fffbd9", "#ffd95a") }),
  }),

  particles("LuckySpin/Glints.plist", {
    ...glints,
    colours: [palette.gold, palette.cream, tones.pink.light],
    burst: 14,
    rate: 12,
    life: [1.6, 3],
    radius: [400, 820],
    speed: [10, 50],
    scale: [0.3, 1],
    fadeIn: 0.3,
    fadeOut: 0.5,
  }),
  particles("LuckySpin/Win.plist", {
    ...glints,
    colours: [palette.gold, palette.cream, "#ffffff"],
    burst: 70,
    duration: 0,
    life: [0.8, 1.8],
    radius: [50, 90],
    speed: [300, 1200],
    gravity: [0, -300],
    drag: 2.2,
    scale: [0.6, 1.5],
    endScale: 0.2,
  }),

  texts({
    "SPIN WHEEL": "लकी व्हील",
    Spin: "घुमाएँ",
    "Spin again": "फिर घुमाएँ",
    "NEXT FREE SPIN: %s": "अगला मुफ़्त स्पिन: %s",
  }),
];
