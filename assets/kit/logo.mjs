import { box, goldLeaf, sparkle } from "./components.mjs";
import { art, at, blurred, lettering, path, resized, shadowed, stroked, vertical } from "./draw.mjs";
import { suit } from "./icons.mjs";
import { palette } from "./palette.mjs";
import { crown } from "./treasure.mjs";

/** A small ace, for emblems. */
export function ace(house, w) {
  const ink = house % 2 ? palette.cardRed : palette.cardBlack;
  return resized(
    art(
      170,
      236,
      box(170, 236, 2, 20, vertical("#ffffff", "#eee6fb"), stroked("#b9a6dd", 3)),
      lettering(30, 34, "A", 46, ink),
      at(88, 104, suit(house, 88, ink)),
    ),
    w,
  );
}

const word = (y, fill, more) => lettering(450, y, "Tarlow", 246, fill, { letterSpacing: -2, ...more });

const FAN = [
  [3, -33],
  [2, -11],
  [1, 11],
  [0, 33],
];

/** The game's name before a fan of aces, 45:23. */
export const logo = (w) =>
  resized(
    art(
      900,
      460,
      FAN.map(([house, rotate]) =>
        at(470 + rotate * 4.9, 128 + rotate * rotate * 0.04, ace(house, 160), { rotate, ...shadowed(4, 5) }),
      ),
      word(322, "#00000090", { ...stroked("#00000090", 50), ...blurred(6) }),
      word(312, palette.bronze, stroked(palette.bronze, 54)),
      word(304, palette.gold, stroked(goldLeaf, 52)),
      word(304, palette.plum, stroked(vertical(palette.purple, palette.plum), 40)),
      path("M130 230H780V350H130Z", "#2f1466"),
      word(309, "#a34a08", stroked("#a34a08", 7)),
      word(298, vertical([0.25, "#fffde6"], [0.48, "#ffe45c"], [0.72, palette.amber]), stroked("#fff3ad", 3)),
      path(
        "M170 424Q300 408 410 426Q300 422 170 424ZM730 424Q600 408 490 426Q600 422 730 424Z",
        palette.gold,
        stroked(palette.gold, 4),
      ),
      at(450, 424, suit(0, 52, goldLeaf), shadowed()),
      at(128, 158, crown(3, 150), { rotate: -14, ...shadowed() }),
      at(806, 256, sparkle(64)),
      at(84, 262, sparkle(36)),
    ),
    w,
  );
