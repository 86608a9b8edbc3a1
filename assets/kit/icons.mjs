import { readFileSync } from "node:fs";
import { packageFile } from "../../tools/assets/svg.mjs";
import { art, clippedTo, group, path, rect, styled } from "./draw.mjs";

const iconSets = {};

function icon(set, name, size, more = {}) {
  const { icons, width } = (iconSets[set] ??= JSON.parse(readFileSync(packageFile(`@iconify-json/${set}/icons.json`))));
  if (!icons[name]) throw new Error(`there is no ${set} icon "${name}"`);
  return art(
    size,
    size,
    group({ transform: `scale(${size / (icons[name].width ?? width)})`, ...more }, icons[name].body),
  );
}

/** A Noto illustration: emoji("wrapped-gift", 96). Some have stray shapes outside their box. */
export const emoji = (name, size) => styled(icon("noto", name, size), clippedTo(rect(0, 0, size, size, 0, "#000")));

/** A Phosphor glyph in one colour: glyph("gear-fill", 48). */
export const glyph = (name, size, colour = "#fff") => icon("ph", name, size, { color: colour });

/** A country's flag, 4:3, by its two-letter code. */
export function flag(code, w) {
  const source = readFileSync(packageFile(`flag-icons/flags/4x3/${code}.svg`), "utf8");
  return art(w, w * 0.75, source.replace("<svg ", `<svg width="${w}" height="${w * 0.75}" `));
}

const STEM = "M46 62C46 80 42 88 33 96H67C58 88 54 80 54 62Z";
const lobe = (x, y) => `M${x - 22} ${y}a22 22 0 1 0 44 0a22 22 0 1 0-44 0Z`;
const SUITS = [
  `M50 3C62 24 93 38 93 60C93 82 62 88 50 66C38 88 7 82 7 60C7 38 38 24 50 3Z${STEM}`,
  "M50 95C38 74 4 58 4 31C4 4 42-2 50 27C58-2 96 4 96 31C96 58 62 74 50 95Z",
  `${lobe(50, 26)}${lobe(26, 59)}${lobe(74, 59)}M50 38L36 62H64Z${STEM}`,
  "M50 2Q66 30 89 50Q66 70 50 98Q34 70 11 50Q34 30 50 2Z",
];

/** The sign of a house: 0 spades, 1 hearts, 2 clubs, 3 diamonds. */
export function suit(house, size, fill, more) {
  const pieces = SUITS[house].split(/(?=M)/).map((piece) => path(piece, fill));
  return art(size, size, group({ transform: `scale(${size / 100})`, ...more }, pieces.reverse()));
}
