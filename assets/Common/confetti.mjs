// Falls from the top centre of the screen over whatever celebrates a win.
import { art, palette, particles, rect, tones, vertical } from "../kit/index.mjs";

export default [
  particles("res/spine/Player_Won_Confetti.plist", {
    art: art(30, 20, rect(1, 1, 28, 18, 4, vertical("#ffffff", "#d8d8d8"))),
    colours: [
      palette.gold,
      palette.amber,
      ...["green", "red", "blue", "pink", "teal"].map((tone) => tones[tone].light),
    ],
    burst: 70,
    rate: 55,
    duration: 3.5,
    life: [3, 4.5],
    area: [2100, 20],
    angle: [215, 325],
    speed: [100, 800],
    gravity: [0, -420],
    drag: 1.6,
    scale: [0.6, 1.1],
    spin: [-220, 220],
    flutter: [240, 620],
    fadeOut: 0.2,
  }),
];
