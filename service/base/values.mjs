export const isObject = (value) => typeof value === "object" && value !== null && !Array.isArray(value);

export const range = (length) => Array.from({ length }, (_, index) => index);

export const sum = (numbers) => numbers.reduce((total, number) => total + number, 0);

export const pickKeys = (object, keys) => Object.fromEntries(keys.map((key) => [key, object[key]]));

/** A lookup that is safe for a key from the wire. */
export const own = (object, key) => (typeof key === "string" && Object.hasOwn(object, key) ? object[key] : undefined);

/** The object that the text holds; undefined for any other text. */
export function parseObject(text) {
  try {
    const value = JSON.parse(text);
    return isObject(value) ? value : undefined;
  } catch {
    return undefined;
  }
}

/** Merges objects into objects, level by level; anything else is replaced. */
export function patch(target, changes = {}) {
  for (const [key, value] of Object.entries(changes)) {
    if (isObject(value) && typeof own(target, key) === "object" && target[key]) patch(target[key], value);
    else target[key] = value;
  }
  return target;
}
