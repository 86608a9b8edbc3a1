// From art to pixels, and from pixels to PNG and JPEG files.
import { promisify } from "node:util";
import { deflate } from "node:zlib";
import { renderAsync } from "@resvg/resvg-js";
import jpeg from "jpeg-js";
import { MaxRectsPacker } from "maxrects-packer/dist/maxrects-packer.mjs";
import { artFont, svgDocument } from "./svg.mjs";

const SHEET_SIDE = 4096;
// Each frame's edge pixels are repeated this far, so that filtering never reaches a neighbour.
const BLEED = 2;

export function checkArt(name, art) {
  const isWhole = (side) => Number.isInteger(side) && side > 0;
  if (!isWhole(art?.w) || !isWhole(art?.h)) throw new Error(`"${name}" is not art of a whole-numbered size`);
  const slip = art.svg.match(/undefined|NaN|\[object Object\]/);
  if (slip) throw new Error(`"${name}" has "${slip[0]}" in its drawing`);
}

/** RGBA with straight alpha. */
async function pixelsOf(name, art) {
  const fontFiles = art.svg.includes("<text") ? [artFont] : [];
  const image = await renderAsync(svgDocument(art), { font: { loadSystemFonts: false, fontFiles } }).catch((error) => {
    throw new Error(`"${name}": ${error.message}`);
  });
  const { pixels } = image;
  for (let i = 0; i < pixels.length; i += 4) {
    const alpha = pixels[i + 3];
    if (alpha === 0 || alpha === 255) continue;
    for (let c = i; c < i + 3; c++) pixels[c] = Math.min(255, Math.round((pixels[c] * 255) / alpha));
  }
  return pixels;
}

const CRC_TABLE = Array.from({ length: 256 }, (_, value) => {
  for (let bit = 0; bit < 8; bit++) value = value & 1 ? 0xedb88320 ^ (value >>> 1) : value >>> 1;
  return value;
});

function pngChunk(type, data) {
  const chunk = Buffer.concat([Buffer.alloc(4), Buffer.from(type), data, Buffer.alloc(4)]);
  let crc = ~0;
  for (let i = 4; i < chunk.length - 4; i++) crc = CRC_TABLE[(crc ^ chunk[i]) & 255] ^ (crc >>> 8);
  chunk.writeUInt32BE(data.length, 0);
  chunk.writeInt32BE(~crc, chunk.length - 4);
  return chunk;
}

async function encodePng(pixels, width, height) {
  const stride = width * 4;
  const rows = Buffer.alloc((stride + 1) * height);
  for (let y = 0; y < height; y++) pixels.copy(rows, y * (stride + 1) + 1, y * stride, (y + 1) * stride);
  const header = Buffer.from([0, 0, 0, 0, 0, 0, 0, 0, 8, 6, 0, 0, 0]);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  return Buffer.concat([
    Buffer.from("\x89PNG\r\n\x1a\n", "latin1"),
    pngChunk("IHDR", header),
    pngChunk("IDAT", await promisify(deflate)(rows, { level: 4 })),
    pngChunk("IEND", Buffer.alloc(0)),
  ]);
}

/** The file of one picture; the name's ending chooses the format. */
export function renderImage(name, art, cache) {
  checkArt(name, art);
  const isJpeg = name.endsWith(".jpg");
  return cache.remember([art, isJpeg], async () => {
    const data = await pixelsOf(name, art);
    return isJpeg ? jpeg.encode({ data, width: art.w, height: art.h }, 94).data : encodePng(data, art.w, art.h);
  });
}

function blit(page, pageWidth, pixels, { x, y, w, h }) {
  for (let row = -BLEED; row < h + BLEED; row++) {
    const from = Math.min(Math.max(row, 0), h - 1) * w * 4;
    const to = ((y + row) * pageWidth + x) * 4;
    pixels.copy(page, to, from, from + w * 4);
    for (let step = 1; step <= BLEED; step++) {
      pixels.copy(page, to - step * 4, from, from + 4);
      pixels.copy(page, to + (w + step - 1) * 4, from + (w - 1) * 4, from + w * 4);
    }
  }
}

/** Packs named art into one PNG; `boxes` tells where each name lies. Equal art is stored once. */
export async function renderPage(arts, cache) {
  const pieces = new Map();
  for (const [name, art] of Object.entries(arts)) {
    checkArt(name, art);
    const key = JSON.stringify(art);
    if (!pieces.has(key)) pieces.set(key, { art, names: [], width: art.w + 2 * BLEED, height: art.h + 2 * BLEED });
    pieces.get(key).names.push(name);
  }
  const packer = new MaxRectsPacker(SHEET_SIDE, SHEET_SIDE, 0, { smart: true, pot: false, square: false });
  packer.addArray([...pieces.values()]);
  const [bin, overflow] = packer.bins;
  if (!bin || overflow) throw new Error(bin ? "the frames do not fit one sheet" : "there are no frames");

  const placed = bin.rects.map(({ art, names, x, y }) => ({
    art,
    names,
    box: { x: x + BLEED, y: y + BLEED, w: art.w, h: art.h },
  }));
  const png = await cache.remember(placed, async () => {
    const page = Buffer.alloc(bin.width * bin.height * 4);
    await Promise.all(
      placed.map(async ({ art, names, box }) => blit(page, bin.width, await pixelsOf(names[0], art), box)),
    );
    return encodePng(page, bin.width, bin.height);
  });
  return { png, boxes: Object.fromEntries(placed.flatMap(({ names, box }) => names.map((name) => [name, box]))) };
}
