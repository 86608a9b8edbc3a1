// The wheel and what it stands in. The game writes the prizes on it.
import { luckySpin } from "../config/rewards.mjs";
import {
  art,
  at,
  blurred,
  circle,
  diagonal,
  ellipse,
  glow,
  goldLeaf,
  group,
  horizontal,
  jewel,
  metals,
  palette,
  panel,
  path,
  radial,
  range,
  shadowed,
  sparkle,
  stack,
  starOutline,
  stroked,
  suit,
  tones,
  vertical,
} from "../kit/index.mjs";

export const RADIUS = 322;
export const BULB_RADIUS = RADIUS + 29;
export const BULBS = 24;

const SLOTS = luckySpin.slots.slice(0, luckySpin.maxSlots);
const SLOT_TONES = [tones.blue, tones.red, tones.teal, tones.violet, tones.green, tones.pink];
const JACKPOT = Math.max(...SLOTS.map(({ prizeAmount }) => prizeAmount));
const JACKPOT_TONE = { light: "#ffc933", base: "#f07f0a", lip: "#b04406" };
const EDGE = metals.gold.lip;

/** A share of a turn clockwise from the top, around the origin. */
export const polar = (turn, r) => [r * Math.sin(2 * Math.PI * turn), -r * Math.cos(2 * Math.PI * turn)];
/** Art whose shapes are drawn around the origin. */
const centred = (size, ...shapes) =>
  art(size, size, group({ transform: `translate(${size / 2} ${size / 2})` }, shapes));
const turned = (turn, ...shapes) => group({ transform: `rotate(${turn * 360})` }, shapes);

const polishedGold = diagonal("#fffbd9", "#f5c542", "#b8690c", "#ffe977", "#e39a1f", "#fff3ad", "#b8690c");

/** Drawn upright, and turned into its place. */
function segment({ prizeAmount }, index) {
  const isJackpot = prizeAmount === JACKPOT;
  const tone = isJackpot ? JACKPOT_TONE : SLOT_TONES[index % SLOT_TONES.length];
  const half = 0.5 / SLOTS.length;
  const slice = (from, to) => `M0 0L${polar(from, RADIUS)}A${RADIUS} ${RADIUS} 0 0 1 ${polar(to, RADIUS)}Z`;
  return turned(
    (index + 0.5) / SLOTS.length,
    path(slice(-half, half), vertical(tone.light, [0.3, tone.base], [0.75, tone.lip])),
    [-0.6, 0, 0.6].map((beam) => path(slice((beam - 0.15) * half, (beam + 0.15) * half), "#ffffff14")),
    at(0, -195, glow(120, "#fff6d8"), { opacity: isJackpot ? 0.7 : 0.45 }),
    at(0, -138, suit(index % 4, 24, "#ffffff70")),
    isJackpot && [at(-72, -272, sparkle(34)), at(70, -238, sparkle(26)), at(-46, -196, sparkle(18))],
  );
}

const spoke = (index) =>
  turned(
    index / SLOTS.length,
    path(`M0 0V${-RADIUS}`, "none", stroked(EDGE, 9)),
    path(`M0 0V${-RADIUS}`, "none", stroked("#ffe977", 4.5)),
    circle(0, 22 - RADIUS, 10, radial("#ffffff", palette.gold, "#e39a1f"), stroked(EDGE, 2.5)),
  );

export const wheel = centred(2 * RADIUS, SLOTS.map(segment), range(SLOTS.length).map(spoke));

const band = (r, width, paint, more) => circle(0, 0, r, "none", { ...stroked(paint, width), ...more });

/** Stands still over the wheel, with the light and the shade that fall on it. */
export const rim = centred(
  2 * RADIUS + 170,
  circle(0, 0, RADIUS, radial([0.88, "#1d0b3f00"], "#1d0b3fa0")),
  path(`M${polar(0.78, 300)}A300 300 0 0 1 ${polar(0.16, 300)}Q-90 -250 ${polar(0.78, 300)}Z`, "#ffffff18"),
  path(`${starOutline(0, 0, RADIUS + 76, RADIUS + 58, 2 * BULBS)}M0 -350a350 350 0 1 0 1 0Z`, polishedGold, {
    ...stroked(EDGE, 3),
    fillRule: "evenodd",
  }),
  band(BULB_RADIUS, 68, EDGE),
  band(BULB_RADIUS, 63, polishedGold),
  band(BULB_RADIUS, 43, "#5e0a1c"),
  band(BULB_RADIUS, 38, vertical("#d92c48", "#8c0f28")),
  range(BULBS).map((i) => circle(...polar(i / BULBS, BULB_RADIUS), 4, palette.gold)),
  circle(0, 6, 112, "#00000080", blurred(6)),
  path(starOutline(0, 0, 116, 103, 20), polishedGold, stroked(EDGE, 3)),
  circle(0, 0, 90, radial(palette.orchid, palette.purple, palette.plum), stroked(EDGE, 4)),
  band(78, 2, "#ffffff40"),
  at(0, -2, suit(0, 104, goldLeaf), shadowed(4, 2)),
);

export const hubButton = centred(
  196,
  circle(0, 3, 93, tones.green.lip),
  circle(0, -2, 89, vertical(tones.green.light, tones.green.base), stroked(tones.green.lip, 3)),
  circle(0, -2, 82, "none", stroked(vertical("#ffffffa0", "#ffffff10"), 3)),
  ellipse(0, -45, 58, 33, vertical("#ffffff80", "#ffffff08")),
);

/** It swings about its middle. */
export const pointer = centred(
  200,
  path("M0 90L-36 20A41 41 0 1 1 36 20Z", polishedGold, { ...stroked(EDGE, 4), ...shadowed(5, 3) }),
  path("M0 68L-26 15A30 30 0 1 1 26 15Z", vertical(tones.red.light, tones.red.base, tones.red.lip), stroked(EDGE, 2)),
  at(0, 0, jewel(38, metals.ice)),
);

export const bulb = centred(34, circle(0, 0, 13, radial("#fff6d8", "#f5c542", "#c9760f"), stroked("#5e0a1c", 3)));
export const litBulb = stack(glow(104, "#ffe977"), centred(30, circle(0, 0, 13, "#fff")), sparkle(58));

const satin = horizontal(palette.plum, palette.purple, palette.orchid, palette.purple, palette.plum);

export const pedestal = art(
  900,
  280,
  ellipse(450, 246, 420, 20, "#000000a0", blurred(7)),
  path("M320 0H580Q600 130 720 170H180Q300 130 320 0Z", satin, stroked(goldLeaf, 7)),
  at(450, 204, panel(720, 92, { radius: 30, fill: satin })),
  range(4).map((house) => at(315 + house * 90, 204, suit(house, 48, goldLeaf), shadowed())),
  [130, 770].map((x) => at(x, 204, jewel(34, tones.red))),
);
