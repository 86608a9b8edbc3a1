// The pieces that every sheet is composed from. All keep their corners within a third, so they serve as nine-slices.
import {
  art,
  at,
  blurred,
  circle,
  group,
  path,
  radial,
  range,
  rect,
  shadowed,
  stack,
  stroked,
  vertical,
} from "./draw.mjs";
import { emoji, glyph } from "./icons.mjs";
import { palette, tones } from "./palette.mjs";

export const goldLeaf = vertical("#fff3ad", palette.gold, "#e39a1f", "#f5c542");

/** A rounded box that fills w × h but for a margin. */
export const box = (w, h, margin, radius, fill, more) =>
  rect(margin, margin, w - 2 * margin, h - 2 * margin, Math.max(radius - margin, 0), fill, more);

/** A gold-trimmed panel. */
export function panel(
  w,
  h,
  { radius = 40, fill = vertical("#4a2296", "#2f1466", "#230e4f"), trim = goldLeaf, border = 6 } = {},
) {
  return art(
    w,
    h,
    box(w, h, 0, radius, palette.bronze),
    box(w, h, 1, radius, trim),
    box(w, h, border, radius, palette.plum),
    box(w, h, border + 2, radius, fill),
    box(w, h, border + 4, radius, "none", stroked(vertical("#ffffff40", "#ffffff08"), 2)),
  );
}

/** A dark hollow in a panel, for lists, fields and values. */
export const well = (w, h, { radius = 24, fill = "#12062ccc" } = {}) =>
  art(w, h, box(w, h, 1, radius, fill, stroked(vertical("#00000066", "#b79bff47"), 2)));

/** A raised plate on a panel or in a well, for rows and cells. */
export const plate = (
  w,
  h,
  { radius = 22, fill = vertical("#6236bd", "#47219a"), edge = vertical("#b79bffb0", "#b79bff20") } = {},
) => art(w, h, box(w, h, 1, radius, fill), box(w, h, 1.5, radius, "none", stroked(edge, 2)));

/** The soft shadow of a rounded box; it lies `spread` inside the art's edge. */
export const softShadow = (w, h, spread, radius, colour = "#000000a0") =>
  art(w, h, box(w, h, spread, radius + spread, colour, blurred(spread / 2.6)));

/** A plump glossy button with a lip and a shadow. */
export function button(w, h, tone, { radius = Math.min(w, h) * 0.3 } = {}) {
  const lip = Math.min(h * 0.075, 9);
  const [x, y, wide, high] = [3, 1, w - 6, h - 5 - lip];
  const inset = Math.min(high * 0.07, 7);
  return art(
    w,
    h,
    rect(x, y + lip + 1, wide, high, radius, "#00000070", blurred(1.3)),
    rect(x, y, wide, high + lip, radius, tone.lip),
    rect(x + 1.5, y + 1.5, wide - 3, high - 1.5, radius - 1.5, vertical(tone.light, tone.base)),
    rect(x + 3, y + 3, wide - 6, high - 4.5, radius - 3, "none", stroked(vertical("#ffffff90", "#ffffff14"), 2)),
    rect(
      x + inset * 1.6,
      y + inset,
      wide - inset * 3.2,
      high * 0.44,
      radius - inset,
      vertical("#ffffff60", "#ffffff08"),
    ),
  );
}

/** A button with a white glyph, or any art, on it: round, or with `radius` a rounded square. */
export function iconButton(size, tone, icon, { radius = size / 2, iconSize = size * 0.52, opacity = 1 } = {}) {
  const picture = typeof icon === "string" ? glyph(icon, iconSize) : icon;
  const face = button(size, size + 6, tone, { radius: Math.min(radius, size / 2 - 3) });
  return art(face.w, face.h, face.svg, at(size / 2, size / 2 - 1, picture, { ...shadowed(2, 0.6, tone.lip), opacity }));
}

/** The two faces of a switch, to spread into `states`. */
export const switchFaces = (size, onIcon, offIcon) => [
  iconButton(size, tones.green, onIcon, { radius: size * 0.28 }),
  iconButton(size, tones.dark, offIcon, { radius: size * 0.28, opacity: 0.55 }),
];

/** A tab, rounded at the top only. */
export function tab(w, h, selected) {
  const tone = selected ? tones.yellow : tones.dark;
  return art(
    w,
    h,
    rect(1, 1, w - 2, h + 30, 26, vertical(tone.light, tone.base), stroked(selected ? tone.lip : "#8353e0", 2)),
    rect(8, 6, w - 16, h * 0.4, 20, vertical(selected ? "#ffffff60" : "#ffffff18", "#ffffff00")),
  );
}

/** A banner with folded tails. */
export function ribbon(w, h, tone = tones.red) {
  const tail = h * 0.62;
  const band = h * 0.78;
  const leftTail = [
    path(
      `M2 ${h - band + 4}H${tail * 1.4}V${h - 2}H2L${tail * 0.45} ${h - band / 2}Z`,
      tone.base,
      stroked(tone.lip, 3),
    ),
    path(`M${tail * 0.8} ${band - 4}H${tail * 1.4}V${h - 2}Z`, tone.lip),
  ];
  return art(
    w,
    h,
    leftTail,
    group({ transform: `translate(${w} 0) scale(-1 1)` }, leftTail),
    rect(tail * 0.8, 3, w - tail * 1.6, band - 3, 12, vertical(tone.light, tone.base), stroked(goldLeaf, 5)),
    rect(tail * 0.8 + 9, 10, w - tail * 1.6 - 18, band * 0.36, 7, vertical("#ffffff48", "#ffffff06")),
  );
}

/** A small rimmed disc for a count or a mark. */
export const badge = (size, tone = tones.red, rim = "#fff") =>
  art(size, size, circle(size / 2, size / 2, size * 0.45, vertical(tone.light, tone.base), stroked(rim, size * 0.07)));

export const ring = (size, thickness, paint = goldLeaf) =>
  art(size, size, circle(size / 2, size / 2, (size - thickness) / 2 - 1, "none", stroked(paint, thickness)));

/** The filling of a progress bar; its track is a `well` with the radius h / 2. */
export const bar = (w, h, tone = tones.green) =>
  art(
    w,
    h,
    box(w, h, 0, h / 2, vertical(tone.light, tone.base)),
    rect(h * 0.3, h * 0.12, w - h * 0.6, h * 0.3, h * 0.15, "#ffffff55"),
  );

/** A speech bubble; `tail` is "left", "right", "top", "bottom" or "none", at the share `along` of that side. */
export function bubble(
  w,
  h,
  { tail = "bottom", along = 0.5, radius = 24, fill = "#fffaf0", edge = palette.lilac } = {},
) {
  const reach = 18;
  const [left, right, top, bottom] = ["left", "right", "top", "bottom"].map((side) => (side === tail ? reach : 0) + 3);
  const [x, y] = [w * along, h * along];
  const point = {
    left: `M${left + 2} ${y - 14}L4 ${y}L${left + 2} ${y + 14}Z`,
    right: `M${w - right - 2} ${y - 14}L${w - 4} ${y}L${w - right - 2} ${y + 14}Z`,
    top: `M${x - 14} ${top + 2}L${x} 4L${x + 14} ${top + 2}Z`,
    bottom: `M${x - 14} ${h - bottom - 2}L${x} ${h - 4}L${x + 14} ${h - bottom - 2}Z`,
  }[tail];
  const shape = [rect(left, top, w - left - right, h - top - bottom, radius, fill), point && path(point, fill)];
  return art(w, h, group(stroked(edge, 5), shape), shape);
}

/** A soft light; the colour is "#rrggbb". */
export const glow = (size, colour = palette.gold) =>
  art(
    size,
    size,
    circle(
      size / 2,
      size / 2,
      size / 2,
      radial(`${colour}e0`, [0.35, `${colour}80`], [0.7, `${colour}20`], `${colour}00`),
    ),
  );

/** What a list shows while it has no rows. */
export const emptyPicture = (name, size = 140) => stack(glow(size + 100, palette.orchid), emoji(name, size));

/** A sunburst that fades to its edge; the colour is "#rrggbb". */
export function rays(size, colour = palette.gold, count = 14) {
  const r = size / 2;
  const tip = (turn) => `${r + r * Math.sin(2 * Math.PI * turn)} ${r - r * Math.cos(2 * Math.PI * turn)}`;
  const beams = range(count).map((i) => `M${r} ${r}L${tip((i - 0.25) / count)}L${tip((i + 0.25) / count)}Z`);
  return art(size, size, path(beams.join(""), radial(`${colour}d0`, [0.5, `${colour}50`], [0.95, `${colour}00`])));
}

/** A four-pointed glint. */
export function sparkle(size, colour = "#fff") {
  const r = size / 2;
  return art(
    size,
    size,
    path(`M${r} 0Q${r} ${r} ${size} ${r}Q${r} ${r} ${r} ${size}Q${r} ${r} 0 ${r}Q${r} ${r} ${r} 0Z`, colour),
  );
}
