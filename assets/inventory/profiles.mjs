// The avatars, and the frames around them: a frame is 256 wide around a picture of 200.
import {
  AVATAR_COUNT,
  art,
  at,
  avatar,
  badge,
  circle,
  crown,
  diagonal,
  emoji,
  glow,
  goldLeaf,
  horizontal,
  image,
  jewel,
  metals,
  palette,
  path,
  range,
  rect,
  stack,
  starOutline,
  stroked,
  suit,
  tones,
  vertical,
} from "../kit/index.mjs";

const C = 128;

const band = ({ light, base, lip }, width = 14) => [
  circle(C, C, 96 + width / 2, "none", stroked(lip, width + 4)),
  circle(C, C, 96 + width / 2, "none", stroked(diagonal(light, base, light, base), width)),
  circle(C, C, 94 + width, "none", stroked(vertical("#ffffffa0", "#ffffff00"), 1.5)),
];

/** A piece on the ring, standing outwards, at an angle clockwise from the top. */
function onRing(degrees, radius, piece, tilt = 0) {
  const angle = (degrees * Math.PI) / 180;
  return at(C + radius * Math.sin(angle), C - radius * Math.cos(angle), piece, { rotate: degrees + tilt });
}

const around = (count, radius, pieceOf) => range(count).map((i) => onRing((360 * i) / count, radius, pieceOf(i)));
const dashes = (colour, width, count, share = 0.5) => {
  const [radius, step] = [96 + width / 2, (2 * Math.PI * (96 + width / 2)) / count];
  return circle(C, C, radius, "none", {
    stroke: colour,
    strokeWidth: width,
    strokeDasharray: `${step * share} ${step * (1 - share)}`,
  });
};
const leaf = (tone) =>
  art(18, 36, path("M9 1Q24 18 9 35Q-6 18 9 1Z", vertical(tone.light, tone.base), stroked(tone.lip, 1.5)));
const wreath = (tone, count) =>
  [1, -1].map((side) =>
    range(count).map((i) => [
      onRing(side * (168 - i * 14), 114, leaf(tone), side * -58),
      onRing(side * (168 - i * 14), 102, leaf(tone), side * -112),
    ]),
  );
const flame = (h) =>
  art(
    34,
    h,
    path(
      `M20 1C18 ${h * 0.4} 44 ${h * 0.6} 26 ${h}H8C-8 ${h * 0.6} 12 ${h * 0.3} 20 1Z`,
      vertical("#ffe45c", "#ff7a1c", "#e0304a"),
    ),
  );
const shard = (h) =>
  art(24, h, path(`M12 1L23 ${h * 0.6}L12 ${h}L1 ${h * 0.6}Z`, horizontal("#fff", "#62c4ff"), stroked("#1c55a8", 1.5)));
const bulb = stack(glow(30, "#ffe45c"), badge(14, tones.white, "#ffe45c"));
const RAINBOW = ["#ff5a5a", "#ffa525", "#ffe45c", "#5fd84a", "#4aa8ff"];

const FRAMES = [
  band(metals.gold, 11),
  [band(metals.silver, 17), around(12, 104.5, () => badge(11, metals.silver, metals.silver.lip))],
  [band(tones.red, 22), dashes("#fffaf0", 22, 8, 0.36), circle(C, C, 97, "none", stroked(goldLeaf, 4))],
  [band(tones.green, 6), wreath(tones.green, 11)],
  [band(tones.pink, 10), around(14, 108, (i) => emoji(i % 2 ? "blossom" : "cherry-blossom", i % 2 ? 30 : 40))],
  [
    band(tones.dark, 16),
    around(8, 106, (i) =>
      stack(badge(40, tones.white, palette.gold), suit(i % 4, 23, i % 2 ? palette.cardRed : palette.cardBlack)),
    ),
  ],
  [
    RAINBOW.map((colour, i) => circle(C, C, 117 - i * 5, "none", stroked(colour, 5.6))),
    [48, 208].map((x) => at(x, 204, emoji("cloud", 76))),
  ],
  [around(24, 111, (i) => shard(i % 2 ? 24 : 34)), band(metals.ice, 9), onRing(180, 104, emoji("snowflake", 46))],
  [around(22, 112, (i) => flame(i % 2 ? 26 : 32)), band({ ...tones.yellow, lip: tones.red.lip }, 8)],
  [band(tones.violet, 22), around(18, 107, () => bulb)],
  [
    path(starOutline(C, C, 126, 110, 16) + "M28 128a100 100 0 1 0 200 0a100 100 0 1 0-200 0Z", goldLeaf, {
      fillRule: "evenodd",
      ...stroked(palette.bronze, 2),
    }),
    band(metals.gold, 12),
    around(8, 108, (i) => jewel(30, [tones.red, tones.teal][i % 2])),
  ],
  [band(metals.gold, 8), wreath(metals.gold, 10), at(C, 32, crown(6, 84)), onRing(180, 106, jewel(40, tones.violet))],
];

/** Streaks of light over a picture that rushes past in the search for players. */
const streaks = (n) =>
  art(
    200,
    200,
    range(7).map((i) =>
      rect(
        18 + ((i * 47 + n * 29) % 160),
        (i * 61 + n * 43) % 110,
        3 + (i % 3) * 2,
        90,
        3,
        vertical("#ffffff00", "#ffffff90", "#ffffff00"),
      ),
    ),
  );

export default [
  range(AVATAR_COUNT).map((id) => image(`res/Avatar/avatar_${id}.png`, avatar(id, 200))),
  FRAMES.map((shapes, i) => image(`res/Frames/frame_${i + 1}.png`, art(256, 256, shapes))),
  range(3, 1).map((n) => image(`res/AvatarAniFlash/Av_${n}.png`, streaks(n))),
];
