// Shapes and paints, which are SVG text, and the ways to put them together into art. Here y points down.
import { define, escapeXml } from "../../tools/assets/svg.mjs";

const attributes = (given) =>
  Object.entries(given)
    .filter(([, value]) => value !== undefined)
    .map(([name, value]) => `${name.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`)}="${value}"`)
    .join(" ");

const joined = (shapes) => shapes.flat(Infinity).filter(Boolean).join("");

export const range = (count, first = 0) => Array.from({ length: count }, (_, i) => first + i);

// Shapes. `more` holds further SVG attributes in camel case: { strokeWidth: 2, opacity: 0.5 }.

export const rect = (x, y, width, height, rx, fill, more) =>
  `<rect ${attributes({ x, y, width, height, rx, fill, ...more })}/>`;
export const circle = (cx, cy, r, fill, more) => `<circle ${attributes({ cx, cy, r, fill, ...more })}/>`;
export const ellipse = (cx, cy, rx, ry, fill, more) => `<ellipse ${attributes({ cx, cy, rx, ry, fill, ...more })}/>`;
export const path = (d, fill, more) => `<path ${attributes({ d, fill, ...more })}/>`;
export const group = (more, ...shapes) => `<g ${attributes(more)}>${joined(shapes)}</g>`;
export const stroked = (stroke, strokeWidth) => ({
  stroke,
  strokeWidth,
  strokeLinecap: "round",
  strokeLinejoin: "round",
});

/** Lettering centred on a point, for logos and numerals. Words that a player reads are labels, not art. */
export const lettering = (x, y, text, fontSize, fill, more) => {
  const style = { fontFamily: "'Baloo 2'", fontWeight: 800, textAnchor: "middle", paintOrder: "stroke" };
  return `<text ${attributes({ x, y: y + fontSize * 0.3, fontSize, fill, ...style, ...more })}>${escapeXml(text)}</text>`;
};

// Paints. A stop is a colour ("#rrggbb" or "#rrggbbaa"), spaced evenly, or [offset, colour].

const stops = (list) =>
  list
    .map((stop, i) => (Array.isArray(stop) ? stop : [i / (list.length - 1), stop]))
    .map(([offset, colour]) => `<stop offset="${offset}" stop-color="${colour}"/>`)
    .join("");

export const vertical = (...list) => define("linearGradient", `x2="0" y2="1"`, stops(list));
export const horizontal = (...list) => define("linearGradient", "", stops(list));
export const diagonal = (...list) => define("linearGradient", `x2="1" y2="1"`, stops(list));
export const radial = (...list) => define("radialGradient", "", stops(list));
export const tiled = ({ w, h, svg }) =>
  define("pattern", `width="${w}" height="${h}" patternUnits="userSpaceOnUse"`, svg);

// Effects, as attributes to spread into `more`.

const filter = (body) => ({
  filter: define("filter", `x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB"`, body),
});
export const blurred = (radius) => filter(`<feGaussianBlur stdDeviation="${radius}"/>`);
export const shadowed = (dy = 3, radius = 2, colour = "#00000080") =>
  filter(`<feDropShadow dx="0" dy="${dy}" stdDeviation="${radius}" flood-color="${colour}"/>`);
export const greyed = filter(`<feColorMatrix type="saturate" values="0"/>`);
export const clippedTo = (...shapes) => ({ clipPath: define("clipPath", "", joined(shapes)) });

// Art.

export const art = (w, h, ...shapes) => ({ w: Math.round(w), h: Math.round(h), svg: joined(shapes) });

/** Art as a shape, with its centre at a point. */
export function at(x, y, piece, { scale = 1, scaleX = scale, scaleY = scale, rotate = 0, ...more } = {}) {
  const transform = `translate(${x} ${y}) rotate(${rotate}) scale(${scaleX} ${scaleY}) translate(${-piece.w / 2} ${-piece.h / 2})`;
  return group(more, group({ transform }, piece.svg));
}

/** Pieces centred over the first, whose size it keeps. */
export const stack = (base, ...pieces) =>
  art(
    base.w,
    base.h,
    base.svg,
    pieces.map((piece) => at(base.w / 2, base.h / 2, piece)),
  );

export const resized = (piece, w, h = (piece.h * w) / piece.w) =>
  art(w, h, at(w / 2, h / 2, piece, { scaleX: w / piece.w, scaleY: h / piece.h }));

/** The same art with attributes or effects on it: styled(coin, greyed). */
export const styled = (piece, more) => art(piece.w, piece.h, group(more, piece.svg));
