// What the store, the inventory and the offers have in common.
import { anchored, art, element, goldLeaf, lettering, shadowed, stroked } from "../kit/index.mjs";

/** A pack's cell, with the gap around it. */
export const CELL = { w: 370, h: 380 };

/** The backdrop and the corner buttons of a popup that fills the screen. */
export const fullScreenChrome = [
  element("Rect", "hud"),
  anchored("topLeft", element("Button2", "Common/btn_back", 92, -76)),
  anchored("topRight", element("Button2", "setting", -84, -64)),
];

/** An offer's name, as a logo. */
export const goldWords = (w, lines, size) =>
  art(
    w,
    size * (lines.length * 0.92 + 0.5),
    lines.map((line, i) =>
      lettering(w / 2, size * (i * 0.92 + 0.68), line, size, goldLeaf, {
        ...stroked("#4a1208", size / 7),
        ...shadowed(4, 1),
      }),
    ),
  );

export default [];
