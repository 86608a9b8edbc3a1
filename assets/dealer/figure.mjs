// The dealer's layers, all drawn on one canvas: x is 0 at her middle, y is 0 at her waist and points down.
import {
  ace,
  at,
  blurred,
  circle,
  clippedTo,
  ellipse,
  emoji,
  goldLeaf,
  group,
  horizontal,
  jewel,
  palette,
  path,
  radial,
  range,
  shadowed,
  sparkle,
  stroked,
  suit,
  tones,
  vertical,
} from "../kit/index.mjs";

const skin = { light: "#fbd0ab", base: "#f2b88c", shade: "#dc9768", line: "#b9714a" };
const hair = { light: "#8a4e35", base: "#4a2418", dark: "#2a120d" };
const silk = { light: "#ff5a6e", base: "#dc1f48", dark: "#8e0f34" };
const LASH = "#2a120d";

const mirrored = (...shapes) => [shapes, group({ transform: "scale(-1 1)" }, shapes)];
const line = (d, colour, width, more) => path(d, "none", { ...stroked(colour, width), ...more });
const silkPaint = horizontal(silk.dark, [0.2, silk.base], [0.38, silk.light], [0.62, silk.base], silk.dark);
const hairPaint = vertical("#5e3020", hair.base, hair.dark);

/** A layer: its shapes, and the box [left, top, right, bottom] that holds them. */
const layer = (bounds, ...shapes) => ({ bounds, shapes });

export const backHair = layer(
  [-136, -492, 136, -160],
  path(
    "M0-486C70-490 112-440 110-372C109-330 130-306 126-268C123-240 136-214 112-188C90-164 50-170 0-176C-50-170-90-164-112-188C-136-214-123-240-126-268C-130-306-109-330-110-372C-112-440-70-490 0-486Z",
    hairPaint,
  ),
  ellipse(0, -250, 66, 70, hair.dark, blurred(8)),
  mirrored(line("M98-350C98-316 116-296 111-262M100-280C98-254 118-232 104-204", hair.light, 4, { opacity: 0.55 })),
);

const BODICE =
  "M-96-212L-68-222C-58-186-30-166 0-150C30-166 58-186 68-222L96-212C92-180 84-164 82-140C80-96 58-60 56 0H-56C-58-60-80-96-82-140C-84-164-92-180-96-212Z";

export const torso = layer(
  [-104, -304, 104, 0],
  path(
    "M-24-300V-256C-26-234-56-230-86-218L-70-130H70L86-218C56-230 26-234 24-256V-300Z",
    vertical([0.2, skin.shade], [0.42, skin.base], skin.light),
  ),
  mirrored(line("M16-214Q30-220 48-217", skin.shade, 2.5, { opacity: 0.7 })),
  path(BODICE, silkPaint),
  group(
    clippedTo(path(BODICE, "#000")),
    line("M60-176C30-130-20-84-62-62M70-120C40-80 0-50-56-30M62-64C36-40 10-24-30-12", silk.dark, 4, { opacity: 0.4 }),
    line("M56-168C26-124-22-82-60-70", "#ffb0b8", 2.5, { opacity: 0.45 }),
  ),
  line("M-68-221C-58-186-30-166 0-150C30-166 58-186 68-221", goldLeaf, 7),
  line("M-27-243C-26-216-12-204 0-200C12-204 26-216 27-243", "#fff6d8", 6.5, {
    strokeDasharray: "0 7.5",
    ...shadowed(1, 0.6, skin.line),
  }),
  at(0, -187, suit(0, 26, goldLeaf), shadowed(1.5, 0.6, skin.line)),
);

const GOWN =
  "M-56-6C-62 40-106 72-104 150C-102 230-78 280-88 340C-98 400-140 446-172 474C-130 498-96 484-62 494C-24 502 24 502 62 494C100 486 134 498 176 474C142 446 102 400 92 340C82 280 110 230 110 150C110 72 62 40 56-6Z";

export const skirt = layer(
  [-190, -30, 190, 510],
  ellipse(0, 486, 176, 15, "#00000070", blurred(3)),
  path(GOWN, silkPaint),
  group(
    clippedTo(path(GOWN, "#000")),
    [-112, -50, 22, 92].map((x) =>
      path(`M${x * 0.36} 270Q${x * 0.5} 410 ${x - 16} 500H${x + 20}Q${x * 0.56} 400 ${x * 0.36} 270Z`, silk.dark, {
        opacity: 0.55,
      }),
    ),
    line("M44 16C20 70-40 120-104 140M52 24C44 100-10 180-92 226M58 30C76 110 50 200 8 270", silk.dark, 5, {
      opacity: 0.35,
    }),
    line("M-50 70C-72 130-56 220-44 290", "#ffc0c6", 16, { opacity: 0.3, ...blurred(6) }),
    range(46).map((i) =>
      at(-150 + 300 * ((i * 0.618034) % 1), 474 - 250 * (i / 46) ** 2, sparkle(7 + ((i * 5) % 10), "#ffe9a0")),
    ),
    line("M-172 474C-130 498-96 484-62 494C-24 502 24 502 62 494C100 486 134 498 176 474", goldLeaf, 22),
  ),
  path("M-58-20Q0-8 58-20L61 8Q0 22-61 8Z", goldLeaf, stroked(palette.bronze, 2)),
  at(0, 1, jewel(38, tones.teal)),
);

const FACE =
  "M-78-392C-78-470 78-470 78-392C80-340 66-308 40-286C24-273 12-268 0-268C-12-268-24-273-40-286C-66-308-80-340-78-392Z";

export const face = layer(
  [-96, -460, 96, -262],
  mirrored(ellipse(78, -352, 12, 19, skin.shade)),
  path(FACE, vertical(skin.light, [0.6, skin.light], skin.base)),
  mirrored(ellipse(49, -326, 21, 14, radial("#ff7f7a80", "#ff7f7a00"))),
  line("M-7-327Q0-321 7-327", skin.line, 3.2),
  ellipse(0, -335, 4, 6, "#ffffff50"),
);

export const brows = layer(
  [-66, -408, 66, -384],
  mirrored(path("M16-392C28-402 48-405 61-390C46-397 30-395 17-387Z", hair.base, stroked(hair.base, 1.5))),
);

const EYE_BOUNDS = [-72, -386, 72, -340];
const EYE = "M16-355C19-378 50-382 58-360C52-345 26-343 16-355Z";

const openEye = (side, glance) => {
  const x = 36 + glance * side;
  return group(
    { transform: `scale(${side} 1)` },
    ellipse(39, -372, 23, 12, "#c9788250"),
    path(EYE, "#fff"),
    group(
      clippedTo(path(EYE, "#000")),
      circle(x, -361, 14, vertical("#2e150c", "#9a5a28")),
      circle(x, -361, 7.5, "#190a06"),
      circle(x - 5 * side, -366, 4.2, "#fff"),
      circle(x + 5 * side, -355, 1.9, "#ffffffc0"),
    ),
    path("M14-354C16-381 48-385 59-367L68-372C66-364 62-359 57-357C48-377 22-376 14-354Z", LASH),
  );
};
const shutEye = (side) =>
  path("M15-357C26-346 48-346 59-360L67-363C60-341 26-338 15-357Z", LASH, { transform: `scale(${side} 1)` });

export const eyes = {
  open: layer(EYE_BOUNDS, openEye(1, 0), openEye(-1, 0)),
  left: layer(EYE_BOUNDS, openEye(1, -6), openEye(-1, -6)),
  right: layer(EYE_BOUNDS, openEye(1, 6), openEye(-1, 6)),
  shut: layer(EYE_BOUNDS, shutEye(1), shutEye(-1)),
  wink: layer(EYE_BOUNDS, shutEye(1), openEye(-1, 0)),
};

const MOUTH_BOUNDS = [-34, -318, 34, -278];
const LIPS = vertical("#c4203f", "#e8465e");

export const mouths = {
  smile: layer(
    MOUTH_BOUNDS,
    path("M-25-309C-14-308-7-312 0-309C7-312 14-308 25-309C18-286-18-286-25-309Z", LIPS),
    path("M-20-306Q0-303 20-306C12-295-12-295-20-306Z", "#fff"),
    line("M-5-293H5", "#ffffff60", 1.8),
  ),
  laugh: layer(
    MOUTH_BOUNDS,
    path("M-27-311C-14-310-7-314 0-311C7-314 14-310 27-311C22-276-22-276-27-311Z", LIPS),
    path("M-22-308Q0-305 22-308C16-284-16-284-22-308Z", "#6e1020"),
    path("M-22-308Q0-305 22-308L18-300Q0-296-18-300Z", "#fff"),
  ),
};

export const frontHair = layer(
  [-108, -492, 112, -290],
  path(
    "M26-440C4-410-40-404-68-388C-76-376-76-356-76-340C-100-366-104-420-76-456C-52-486 4-490 34-478C84-474 106-410 77-342C76-384 58-418 26-440Z",
    vertical("#64341f", hair.base),
    shadowed(4, 2.5, "#8a4a2a70"),
  ),
  line("M16-462C-10-440-56-440-80-402M6-474C-24-466-58-462-76-432M42-460C64-446 80-420 84-392", hair.light, 4.5, {
    opacity: 0.8,
  }),
  line("M-4-449C-20-441-36-437-50-430", "#c98a60", 4, { opacity: 0.7 }),
  mirrored(
    circle(81, -333, 4.5, goldLeaf),
    path("M81-330C94-310 90-298 81-298C72-298 68-310 81-330Z", goldLeaf, stroked(palette.bronze, 1)),
  ),
  at(76, -434, emoji("blossom", 62), { rotate: 20 }),
);

// The arm on the screen's left, hanging straight down. The other is its mirror image.
export const [SHOULDER, ELBOW, WRIST] = [
  [-86, -198],
  [-86, -66],
  [-86, 56],
];
const armPaint = horizontal(skin.base, [0.45, skin.light], skin.base);

export const upperArm = layer(
  [-120, -230, -56, -44],
  path("M-108-198C-108-150-104-110-103-66A17 17 0 0 0-69-66C-66-110-64-150-64-198Z", armPaint),
  path(
    "M-114-160C-118-200-110-226-84-225C-62-224-58-196-61-168Q-88-170-114-160Z",
    horizontal(silk.base, silk.light, silk.base),
  ),
  line("M-113-160Q-88-170-62-167", goldLeaf, 6),
);

export const forearm = layer(
  [-108, -86, -64, 70],
  path("M-103-66A17 17 0 0 1-69-66C-65-30-74 20-75 56A11 11 0 0 1-97 56C-98 20-107-30-103-66Z", armPaint),
  line("M-104-40C-103-10-98 20-97 40M-68-40C-69-10-74 20-75 40", skin.shade, 1.5, { opacity: 0.6 }),
  [34, 43].map((y) => line(`M-99 ${y}Q-86 ${y + 5}-73 ${y}`, goldLeaf, 5.5)),
);

const HAND_BOUNDS = [-124, 44, -44, 134];
const finger = (d) => [line(d, skin.shade, 10.5), line(d, skin.light, 8)];
const hand = (...fingers) =>
  layer(
    HAND_BOUNDS,
    fingers.map(finger),
    path("M-97 54C-98 66-104 76-102 94Q-86 100-70 94C-68 76-74 66-75 54A11 8 0 0 0-97 54Z", armPaint),
  );

export const hands = {
  resting: hand(
    "M-98 88Q-100 102-97 113",
    "M-91 90Q-92 108-89 122",
    "M-83 90Q-83 110-80 125",
    "M-75 88Q-73 106-72 119",
    "M-77 68Q-64 80-62 96",
  ),
  spread: hand("M-98 88L-112 109", "M-91 90L-98 122", "M-83 90L-83 126", "M-75 88L-68 121", "M-77 68Q-62 76-54 90"),
  holding: hand("M-98 88Q-100 98-96 102", "M-91 90Q-92 102-88 106", "M-83 90Q-83 102-80 106", "M-74 74Q-66 96-78 116"),
};

export const fanOfCards = layer(
  [-176, 84, 4, 228],
  [3, 2, 1, 0].map((house, i) =>
    group({ transform: `rotate(${180 + (i - 1.5) * 19} -86 92)` }, at(-86, 26, ace(house, 76), shadowed(0, 2))),
  ),
);
