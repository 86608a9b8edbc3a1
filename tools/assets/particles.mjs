import { basename } from "node:path";
import { image, propertyList } from "./resources.mjs";

const RANGES = { life: 1, radius: 0, angle: [0, 360], speed: 0, scale: 1, spin: 0, flutter: 0 };
const PAIRS = { area: [0, 0], gravity: [0, 0] };
const NUMBERS = { burst: 0, rate: 0, duration: -1, drag: 0, endScale: 1, fadeIn: 0, fadeOut: 0.3 };

const channels = (colour) => [1, 3, 5].map((at) => parseInt(colour.slice(at, at + 2), 16));

/** A particle effect: the ".plist" at `path` and its picture beside it. docs/assets.md describes the fields. */
export function particles(path, { art, colours = ["#ffffff"], additive = false, ...given }) {
  const defaults = { ...RANGES, ...PAIRS, ...NUMBERS };
  const fields = { ...defaults, ...given };
  for (const [name, value] of Object.entries(fields)) {
    if (!(name in defaults)) throw new Error(`particles ${path} have the unknown field "${name}"`);
    if (![value].flat().every(Number.isFinite)) throw new Error(`"${name}" of particles ${path} is not a number`);
    if (name in RANGES && !Array.isArray(value)) fields[name] = [value, value];
  }
  if (!art) throw new Error(`particles ${path} have no art`);

  const imagePath = path.replace(/\.plist$/, ".png");
  return [
    image(imagePath, art),
    propertyList(path, { image: basename(imagePath), colours: colours.map(channels), additive, ...fields }),
  ];
}
