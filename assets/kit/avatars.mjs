import { art, at, circle, clippedTo, group, resized, shadowed, vertical } from "./draw.mjs";
import { rays } from "./components.mjs";
import { emoji } from "./icons.mjs";
import { tones } from "./palette.mjs";

const AVATARS = [
  ["bust-in-silhouette", tones.white],
  ["man-medium-skin-tone", tones.blue],
  ["woman-medium-light-skin-tone", tones.pink],
  ["man-wearing-turban-medium-skin-tone", tones.yellow],
  ["woman-medium-dark-skin-tone-curly-hair", tones.teal],
  ["man-medium-light-skin-tone-beard", tones.green],
  ["woman-with-headscarf-medium-skin-tone", tones.yellow],
  ["old-man-medium-skin-tone", tones.violet],
  ["woman-light-skin-tone-red-hair", tones.blue],
  ["detective-medium-light-skin-tone", tones.red],
  ["princess-medium-skin-tone", tones.violet],
  ["prince-medium-dark-skin-tone", tones.teal],
  ["tiger-face", tones.green],
  ["panda", tones.red],
  ["astronaut-medium-skin-tone", tones.dark],
];

export const AVATAR_COUNT = AVATARS.length;

/** A Noto figure on a lit disc. */
export function portrait(name, tone, size) {
  const disc = circle(100, 100, 100, vertical(tone.light, tone.base));
  return resized(
    art(
      200,
      200,
      group(
        clippedTo(disc),
        disc,
        at(100, 100, rays(300, "#ffffff"), { opacity: 0.4 }),
        at(100, 114, emoji(name, 172), shadowed(3, 4, "#00000060")),
      ),
    ),
    size,
  );
}

/** The avatar of an id from 0 to 14. */
export const avatar = (id, size) => portrait(...AVATARS[id], size);
