// What a source can declare. A declaration is { path, make(cache) → { path: bytes }, merge? }.
import { readFile } from "node:fs/promises";
import { basename } from "node:path";
import { renderImage, renderPage } from "./raster.mjs";
import { escapeXml } from "./svg.mjs";

function plistNode(value) {
  if (Array.isArray(value)) return `<array>${value.map(plistNode).join("")}</array>`;
  if (typeof value === "string") return `<string>${escapeXml(value)}</string>`;
  if (typeof value === "boolean") return `<${value}/>`;
  if (typeof value === "number")
    return Number.isInteger(value) ? `<integer>${value}</integer>` : `<real>${value}</real>`;
  const entries = Object.entries(value).map(([key, entry]) => `<key>${escapeXml(key)}</key>${plistNode(entry)}\n`);
  return `<dict>\n${entries.join("")}</dict>`;
}

const plistText = (root) => `<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">${plistNode(root)}</plist>\n`;

/** A file with the given text or bytes. */
export const file = (path, content) => ({ path, make: () => ({ [path]: content }) });

/** A copy of a file on this machine, such as one of a package. */
export const copy = (path, from) => ({ path, make: async () => ({ [path]: await readFile(from) }) });

export const propertyList = (path, root) => file(path, plistText(root));

/** A ".png" or ".jpg" file. */
export const image = (path, art) => ({
  path,
  make: async (cache) => ({ [path]: await renderImage(path, art, cache) }),
});

/** A declaration whose entries several sources may add to. */
function shared(path, entries, make) {
  const merge = (other) => {
    for (const [name, entry] of Object.entries(other.entries)) {
      const differs = name in entries && JSON.stringify(entries[name]) !== JSON.stringify(entry);
      if (differs) throw new Error(`"${name}" of ${path} is already declared otherwise`);
      entries[name] = entry;
    }
  };
  return { path, entries, merge, make };
}

/**
 * Frames of a sprite sheet: sheet("Hud/Hud.plist", { coin }) gives the frame "Hud/coin.png". `folder` replaces the
 * sheet's own folder in the frames' names.
 */
export function sheet(path, arts, folder = path.slice(0, path.lastIndexOf("/"))) {
  const entries = Object.fromEntries(Object.entries(arts).map(([name, art]) => [`${folder}/${name}.png`, art]));
  return shared(path, entries, async (cache) => {
    const apart = Object.entries(entries).filter(([, art]) => art.apart);
    const together = Object.fromEntries(Object.entries(entries).filter(([, art]) => !art.apart));
    const imagePath = path.replace(/\.plist$/, ".png");
    const pages = [{ imagePath, arts: together }];
    if (apart.length > 0) {
      const arts = Object.fromEntries(apart.map(([name, { art }]) => [name, art]));
      pages.push({ imagePath: path.replace(/\.plist$/, "_small.png"), arts });
    }
    const files = {};
    const frames = {};
    for (const [index, page] of pages.entries()) {
      const { png, boxes } = await renderPage(page.arts, cache);
      files[page.imagePath] = png;
      for (const [name, { x, y, w, h }] of Object.entries(boxes)) frames[name] = [x, y, w, h, index];
    }
    // A sheet of one page keeps the frames' boxes as they were.
    if (pages.length === 1) for (const box of Object.values(frames)) box.pop();
    const image = pages.length === 1 ? basename(imagePath) : pages.map((page) => basename(page.imagePath));
    return { ...files, [path]: plistText({ image, frames }) };
  });
}

/**
 * A frame of a large sheet laid on a small page of the sheet's own, so that a screen showing only such frames does
 * not wait for the large page to decode.
 */
export const apart = (art) => ({ apart: true, art });

/** The frames of a button with states, to spread into a sheet. */
export const states = (name, normal, pressed = normal, disabled = undefined) => ({
  [`${name}/${name}_00`]: normal,
  [`${name}/${name}_01`]: pressed,
  ...(disabled && { [`${name}/${name}_02`]: disabled }),
});

/** Entries of a text table: the Hindi of a key that is its own English, or [English, Hindi]. */
export function texts(translations, path = "langDB.plist") {
  const pairs = Object.entries(translations).map(([key, text]) => [key, Array.isArray(text) ? text : [key, text]]);
  const entries = Object.fromEntries(pairs);
  return shared(path, entries, () => ({ [path]: plistText(entries) }));
}

const ANCHORS = ["centre", "topLeft", "top", "topRight", "right", "bottomRight", "bottom", "bottomLeft", "left"];

/** One element of a layout, at an offset (y up) from the centre. */
export const element = (type, name, x = 0, y = 0, w = 0, h = 0) => ({ type, name, x, y, w, h, anchor: 0 });

/** Elements whose offsets count from another anchor than the centre. */
export function anchored(anchor, ...elements) {
  if (!ANCHORS.includes(anchor)) throw new Error(`unknown anchor "${anchor}"`);
  return elements.flat(Infinity).map((each) => ({ ...each, anchor: ANCHORS.indexOf(anchor) }));
}

/** A screen's elements, in the order in which they are built. */
export function layout(name, elements) {
  const list = elements.flat(Infinity);
  const wrong = list.find(({ x, y, w, h }) => ![x, y, w, h].every(Number.isFinite));
  if (wrong) throw new Error(`element "${wrong.name}" of layout ${name} has a measure that is not a number`);
  return file(`${name.includes("/") ? name : `${name}/${name}`}_layout.json`, JSON.stringify({ layout: list }));
}
