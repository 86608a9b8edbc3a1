// The lounge behind the menus. At the scale of 1.18 it covers every screen from 20:9 to 4:3.
import {
  art,
  at,
  circle,
  ellipse,
  group,
  image,
  palette,
  radial,
  range,
  rect,
  suit,
  tiled,
  vertical,
} from "../kit/index.mjs";

const [W, H] = [2048, 1224];

const wallpaper = art(
  168,
  168,
  [
    [42, 42],
    [126, 42],
    [126, 126],
    [42, 126],
  ].map(([x, y], house) => at(x, y, suit(house, 36, "#fff"))),
);

/** Lamps far out of focus. The steps are irrational, so that they never line up. */
const lamps = range(26).map((i) => {
  const colour = ["#ffb84d", "#d27bff", "#ff7ac8"][i % 3];
  const paint = radial(`${colour}26`, [0.8, `${colour}1c`], `${colour}00`);
  return circle(W * ((i * 0.618034) % 1), H * ((i * 0.414214 + 0.1) % 1) * 0.7, 22 + ((i * 37) % 52), paint);
});

export const lounge = (light) =>
  art(
    W,
    H,
    rect(0, 0, W, H, 0, vertical(palette.plum, palette.violet, palette.plum)),
    ellipse(W / 2, H * 0.42, W * 0.52, H * 0.62, radial(`${light}d0`, [0.5, `${light}58`], `${light}00`)),
    group({ opacity: 0.04 }, rect(0, 0, W, H, 0, tiled(wallpaper))),
    lamps,
    ellipse(W / 2, H / 2, W * 0.72, H * 0.76, radial([0.5, `${palette.night}00`], `${palette.night}e8`)),
  );

export default [image("res/BG/menuBg.jpg", lounge("#7a3fd6")), image("res/BG/menuBg1.jpg", lounge("#a03cc4"))];
