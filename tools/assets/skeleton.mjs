import { basename } from "node:path";
import { renderPage } from "./raster.mjs";

const BONE_PROPERTIES = ["x", "y", "rotation", "scaleX", "scaleY"];
const SLOT_PROPERTIES = ["alpha", "attachment"];
const EASES = [undefined, "linear", "step", "in", "out", "inOut", "back", "bounce"];

/** Parents before children. */
function bonesOf(parts) {
  const bones = new Map();
  const add = (name) => {
    if (bones.has(name)) return;
    if (!parts[name]) throw new Error(`unknown parent "${name}"`);
    const { parent, x, y, rotation, scale, scaleX = scale, scaleY = scale } = parts[name];
    if (parent) add(parent);
    bones.set(name, { name, parent, x, y, rotation, scaleX, scaleY });
  };
  Object.keys(parts).forEach(add);
  return [...bones.values()];
}

const slotsOf = (parts) =>
  Object.entries(parts)
    .filter(([, part]) => part.art || "attachment" in part)
    .map(([name, { attachment = name, alpha, additive, colour }]) => ({
      name,
      bone: name,
      attachment,
      alpha,
      additive,
      colour,
    }));

function timelinesOf(name, changes, parts, slots) {
  return Object.entries(changes).flatMap(([target, { scale, ...properties }]) =>
    Object.entries({ ...(scale !== undefined && { scaleX: scale, scaleY: scale }), ...properties }).map(
      ([property, given]) => {
        const keys = Array.isArray(given) ? given : [[0, given]];
        const isKnown = SLOT_PROPERTIES.includes(property)
          ? slots.some((slot) => slot.name === target)
          : BONE_PROPERTIES.includes(property) && target in parts;
        if (!isKnown) throw new Error(`animation "${name}" changes the unknown ${target}.${property}`);
        const isSound = ([time, , ease], i) => time >= (keys[i - 1]?.[0] ?? 0) && EASES.includes(ease);
        if (!keys.every(isSound)) throw new Error(`animation "${name}" has a bad key in ${target}.${property}`);
        return { target, property, keys };
      },
    ),
  );
}

/**
 * Makes `stem`.json, `stem`.atlas.txt and `stem`.png; docs/assets.md describes the fields.
 *   parts: { name: { parent, x, y, rotation, scale, art | attachment, alpha, additive, colour } }, back to front
 *   skins: { name: { attachment: art } }
 *   animations: { name: { duration, part: { property: value | [[time, value, ease], ...] } } }
 */
export function skeleton(stem, { parts, skins = {}, animations }) {
  const make = async (cache) => {
    const ownArt = Object.entries(parts).flatMap(([name, { art }]) => (art ? [[name, art]] : []));
    const regions = {};
    const skinRegions = {};
    for (const [skin, arts] of Object.entries({
      ...skins,
      default: { ...Object.fromEntries(ownArt), ...skins.default },
    })) {
      skinRegions[skin] = {};
      for (const [name, art] of Object.entries(arts)) regions[(skinRegions[skin][name] = `${skin}/${name}`)] = art;
    }
    const slots = slotsOf(parts);
    const played = Object.entries(animations).map(([name, { duration, ...changes }]) => {
      if (!(duration >= 0)) throw new Error(`animation "${name}" has no duration`);
      return [name, { duration, timelines: timelinesOf(name, changes, parts, slots) }];
    });
    const document = { bones: bonesOf(parts), slots, skins: skinRegions, animations: Object.fromEntries(played) };

    const { png, boxes } = await renderPage(regions, cache);
    const atlas = Object.entries(boxes).map(([name, { x, y, w, h }]) => `${x} ${y} ${w} ${h} ${name}\n`);
    return {
      [`${stem}.json`]: JSON.stringify(document),
      [`${stem}.atlas.txt`]: `${basename(stem)}.png\n${atlas.join("")}`,
      [`${stem}.png`]: png,
    };
  };
  return { path: `${stem}.json`, make };
}
