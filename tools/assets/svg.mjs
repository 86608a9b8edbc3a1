// Art is { w, h, svg }: a size in points and the SVG drawn in it, with y pointing down.
import { fileURLToPath } from "node:url";
import { digest } from "./cache.mjs";

export const packageFile = (path) => fileURLToPath(new URL(`../../node_modules/${path}`, import.meta.url));

/** The face of any lettering inside art. */
export const artFont = packageFile("@expo-google-fonts/baloo-2/800ExtraBold/Baloo2_800ExtraBold.ttf");

const definitions = new Map();

/** Registers a gradient, filter, clip or pattern, and returns the reference to use as an attribute's value. */
export function define(tag, attributes, body) {
  const id = `def-${digest(tag + attributes + body).slice(0, 12)}`;
  definitions.set(id, `<${tag} id="${id}" ${attributes}>${body}</${tag}>`);
  return `url(#${id})`;
}

export function svgDocument({ w, h, svg }) {
  const idsIn = (text) => text.match(/def-[0-9a-f]{12}/g) ?? [];
  const used = new Set(idsIn(svg));
  for (const id of used) idsIn(definitions.get(id)).forEach((inner) => used.add(inner));
  const defs = [...used].map((id) => definitions.get(id)).join("");
  const namespaces = `xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"`;
  return `<svg ${namespaces} width="${w}" height="${h}"><defs>${defs}</defs>${svg}</svg>`;
}

export const escapeXml = (text) =>
  String(text).replace(/[&<>]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;" })[c]);
