// Curves that several skeletons move by.
import { range } from "./draw.mjs";

export const eased = (...keys) => keys.map((key) => [...key, "inOut"]);

/** Swings `count` times about zero, a swing every `step` seconds after `from`, and comes to rest. */
export const rocking = (amount, from, step, count) =>
  eased([from, 0], ...range(count).map((i) => [from + (i + 0.5) * step, i % 2 ? amount : -amount]), [
    from + (count + 0.5) * step,
    0,
  ]);
