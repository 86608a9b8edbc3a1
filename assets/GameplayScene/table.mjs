// The card table and the room that it stands in. The picture is a JPEG; its shader cuts it out with a mask.
import {
  art,
  at,
  blurred,
  circle,
  clippedTo,
  define,
  ellipse,
  file,
  goldLeaf,
  group,
  horizontal,
  image,
  palette,
  path,
  radial,
  range,
  rect,
  stroked,
  suit,
  tiled,
  vertical,
} from "../kit/index.mjs";
import { ROOM } from "../kit/table.mjs";

const [W, H] = [1720, 800];
const SHADOW_SCALE = 1.18;
const APRON = 26;

/** A point of the table's outline, `inset` from its edge. The far side is narrower and its rail thinner. */
function outlinePoint(turn, inset) {
  const curve = (value) => Math.sign(value) * Math.abs(value) ** 0.7;
  const [across, towards] = [curve(Math.cos(2 * Math.PI * turn)), curve(Math.sin(2 * Math.PI * turn))];
  const depth = (H - APRON) / 2 - 4;
  return [
    W / 2 + across * (W / 2 - 14 - inset) * (1 + 0.075 * towards),
    depth + 4 + towards * (depth - inset * (0.85 + 0.15 * towards)),
  ];
}

const outline = (inset, drop = 0) =>
  `M${range(240)
    .map((i) => outlinePoint(i / 240, inset))
    .map(([x, y]) => `${x.toFixed(1)} ${(y + drop).toFixed(1)}`)
    .join("L")}Z`;

const silhouette = (fill, more) => group(more ?? {}, path(outline(0), fill), path(outline(0, APRON), fill));

const nap = {
  filter: define(
    "filter",
    `x="0" y="0" width="1" height="1"`,
    `<feTurbulence type="fractalNoise" baseFrequency="0.8" numOctaves="2"/><feColorMatrix values="0 0 0 0 0 0 0 0 0 0.1 0 0 0 0 0 0.5 0 0 0 -0.14"/>`,
  ),
};

const weave = art(
  120,
  84,
  [
    [30, 21],
    [90, 21],
    [60, 63],
    [0, 63],
    [120, 63],
  ].map(([x, y], i) => at(x, y, suit(Math.min(i, 3), 26, "#fff"), { scaleY: 0.8 })),
);

const emblem = art(
  420,
  420,
  circle(210, 210, 204, "none", stroked(palette.cream, 5)),
  circle(210, 210, 186, "none", { ...stroked(palette.cream, 6), strokeDasharray: "0.1 17.9" }),
  at(210, 202, suit(0, 230, palette.cream)),
);

const felt = group(
  clippedTo(path(outline(76))),
  rect(0, 0, W, H, 0, "#04381f"),
  ellipse(W / 2, H * 0.43, W * 0.54, H * 0.72, radial("#2fbd70", [0.4, palette.felt], [0.75, "#0c6a3c"], "#04381f")),
  group({ opacity: 0.03 }, rect(0, 0, W, H, 0, tiled(weave))),
  rect(0, 0, W, H, 0, "#000", nap),
  path(outline(132), "none", stroked("#f3dc4e70", 3)),
  path(outline(142), "none", stroked("#f3dc4e38", 1.5)),
  at(W / 2, H * 0.45, emblem, { scaleY: 0.74, opacity: 0.13 }),
  path(outline(72, 8), "none", { ...stroked("#00140ad0", 34), ...blurred(13) }),
);

const stud = ([x, y]) => [circle(x, y + 1.5, 5, "#00000080"), circle(x, y, 4.5, goldLeaf)];

const rail = [
  path(outline(0), vertical("#4a1020", "#5c1426")),
  group(
    clippedTo(path(outline(0))),
    path(outline(25, -2), "none", { ...stroked("#a82c44", 30), ...blurred(7) }),
    path(outline(25, -7), "none", { ...stroked(horizontal("#ffb0a030", "#ffd0c0b0", "#ffb0a030"), 6), ...blurred(4) }),
    path(outline(0), "none", { ...stroked("#1c040c", 8), ...blurred(3) }),
    path(outline(9), "none", { ...stroked("#f0b98080", 1.5), strokeDasharray: "7 7" }),
    path(outline(52), "none", { ...stroked("#1c040c", 8), ...blurred(2) }),
  ),
  path(outline(53), horizontal("#4a220c", "#8a4a1c", "#5e2d10", "#a35c24", "#5e2d10", "#8a4a1c", "#4a220c")),
  path(outline(53), "none", stroked(goldLeaf, 3)),
  range(36).map((i) => stud(outlinePoint((i + 0.5) / 36, 64))),
];

const table = art(
  W,
  H,
  rect(0, 0, W, H, 0, "#1c040c"),
  path(outline(0, APRON), horizontal("#1a0808", "#45200e", "#1a0808")),
  path(outline(1, APRON / 2), "none", stroked("#c98a2a", 3)),
  rail,
  felt,
  path(outline(76), "none", stroked(goldLeaf, 4)),
);

// It is drawn over the table, so it is hollow where the table is. Pure black, it is stored in its alpha alone.
const hollow = `<path clip-rule="evenodd" d="M-300 -300H${W + 300}V${H + 300}H-300Z${outline(2, APRON / 2)}"/>`;
const cast = art(W, H, group(clippedTo(hollow), path(outline(-6, 62), "#000000d8", blurred(26))));
const shadow = art(W, H + 60, at(W / 2, H / 2 + 30, cast, { scale: 1 / SHADOW_SCALE }));

/**
 * Drapes behind the dealer, a lamp on her and a carpet below, as large as the layout shows it. All of it is soft, folds
 * and glows and a faint pattern, so it is stored at three quarters of that size, in little more than half the memory,
 * and looks the same on a screen of 1920 × 1080. At half the size the carpet's pattern would blur there.
 */
function room() {
  const [w, h] = [ROOM.w, ROOM.h];
  const floor = 470;
  const fold = art(92, 8, rect(0, 0, 92, 8, 0, horizontal("#1b0940", "#4a1f96", "#34146f", "#160733")));
  const carpet = art(
    120,
    64,
    path("M60 0L120 32L60 64L0 32Z", "none", stroked("#c9b3ff14", 2)),
    circle(60, 32, 4, "#f3dc4e20"),
  );
  const sconce = (x) => [
    ellipse(x, 200, 170, 230, radial("#ffb84d58", [0.4, "#ff8a4d20"], "#ff8a4d00")),
    range(7).map((i) =>
      circle(
        x + ((i * 97) % 260) - 130,
        90 + ((i * 61) % 230),
        9 + ((i * 7) % 16),
        radial("#ffd98a40", [0.75, "#ffd98a28"], "#ffd98a00"),
      ),
    ),
  ];
  const whole = art(
    w,
    h,
    rect(0, 0, w, floor, 0, tiled(fold)),
    rect(0, floor, w, h - floor, 0, vertical(palette.violet, palette.plum)),
    rect(0, floor, w, h - floor, 0, tiled(carpet)),
    rect(0, floor - 130, w, 260, 0, vertical("#09021400", "#090214e0", "#09021400")),
    ellipse(w / 2, 300, 560, 360, radial("#d58bffa0", [0.45, "#9a4df04c"], "#9a4df000")),
    [w / 2 - 560, w / 2 + 560].map(sconce),
    ellipse(w / 2, h / 2, w * 0.72, h * 0.76, radial([0.5, `${palette.night}00`], `${palette.night}e0`)),
  );
  const stored = 0.75;
  return art(w * stored, h * stored, at((w * stored) / 2, (h * stored) / 2, whole, { scale: stored }));
}

export default [
  image("res/BG/gameBg.jpg", room()),
  image("res/BG/table.jpg", table),
  image("res/BG/table_alpha.jpg", art(W, H, rect(0, 0, W, H, 0, "#000"), silhouette("#fff"))),
  image("res/BG/table_shadow.png", shadow),

  file(
    "res/shaders/SimplestShader.vsh",
    `attribute vec3 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_colour;
uniform vec4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_colour;
void main() {
    gl_Position = vec4(a_position.xy * u_projection.xy + a_position.z * u_projection.zw, 0.0, a_position.z);
    v_texCoord = a_texCoord;
    v_colour = a_colour;
}
`,
  ),
  file(
    "res/shaders/SimplestShader.fsh",
    `precision highp float;
uniform sampler2D u_texture0;
uniform sampler2D u_texture1;
varying vec2 v_texCoord;
varying vec4 v_colour;
void main() {
    // The margins keep the mask's JPEG noise from showing.
    float mask = smoothstep(0.08, 0.92, texture2D(u_texture1, v_texCoord).g);
    gl_FragColor = texture2D(u_texture0, v_texCoord) * v_colour * mask;
}
`,
  ),
];
