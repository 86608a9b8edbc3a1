// The frames, font and sounds that every screen may use.
import {
  art,
  at,
  blurred,
  button,
  circle,
  clippedTo,
  copy,
  ellipse,
  goldLeaf,
  group,
  iconButton,
  packageFile,
  palette,
  panel,
  radial,
  rect,
  sheet,
  softShadow,
  stroked,
  suit,
  tones,
  tune,
  vertical,
  well,
} from "../kit/index.mjs";

const { green, red, grey } = tones;
// Deeper than the kit's yellow, on which a white caption is lost.
const yellow = { ...tones.yellow, light: "#ffc233", base: "#ee8208" };

const buttons = Object.entries({ green, red, yellow, grey }).map(([name, tone]) => [
  `btn_${name}`,
  button(194, 92, tone, { radius: 26 }),
]);

// The shadow is a child of the panel and so drawn over it: it must be hollow where the panel is.
const hollow = `<path clip-rule="evenodd" d="M0 0H330V330H0ZM73 36H257A40 40 0 0 1 297 76V254A40 40 0 0 1 257 294H73A40 40 0 0 1 33 254V76A40 40 0 0 1 73 36Z"/>`;
const panelShadow = art(330, 330, group(clippedTo(hollow), at(165, 170, softShadow(320, 316, 26, 44, "#000000c0"))));

const spadeStud = art(
  64,
  64,
  circle(32, 32, 29, vertical(palette.purple, palette.plum), stroked(goldLeaf, 4)),
  at(32, 31, suit(0, 34, goldLeaf)),
);

const titlePlaque = art(
  560,
  112,
  rect(10, 16, 540, 88, 36, "#00000080", blurred(3)),
  at(280, 53, panel(548, 100, { radius: 36, border: 5, fill: vertical(palette.orchid, palette.purple, "#3d1a86") })),
  rect(28, 15, 504, 34, 17, vertical("#ffffff38", "#ffffff04")),
);

// Opaque at its heart.
const spotlight = art(
  200,
  320,
  ellipse(
    100,
    160,
    100,
    160,
    radial(palette.purple, [0.4, palette.violet], [0.72, palette.plum], `${palette.night}00`),
  ),
);

export default [
  sheet("Common/Common.plist", {
    ...Object.fromEntries(buttons),
    Pop_Up_Base: panel(240, 240),
    Pop_Up_Base_shadow: panelShadow,
    goldenSpade: spadeStud,
    header: titlePlaque,
    spotlight,
    Inner_Layer: well(120, 120, { radius: 28 }),
    Toast_Message: panel(180, 150, { radius: 44, border: 4, fill: vertical(palette.violet, palette.plum) }),
    btn_close: iconButton(92, tones.red, "x-bold"),
    btn_back: iconButton(104, tones.violet, "arrow-left-bold"),
  }),

  copy("fonts/Baloo-Regular.ttf", packageFile("@expo-google-fonts/baloo-2/700Bold/Baloo2_700Bold.ttf")),

  tune("sounds/15_UITapSFX.mp3", { seconds: 0.16, peak: -18, voices: [{ instrument: 12, notes: [[0, 84, 0.08]] }] }),
  tune("sounds/17_PopupOpenSFX.mp3", {
    seconds: 0.45,
    peak: -15,
    voices: [
      {
        instrument: 108,
        notes: [
          [0, 72, 0.1],
          [0.07, 79, 0.2],
        ],
      },
    ],
  }),
  tune("sounds/11_ToastMessageSFX.mp3", {
    seconds: 0.6,
    peak: -17,
    voices: [
      {
        instrument: 11,
        notes: [
          [0, 81, 0.15],
          [0.12, 76, 0.3],
        ],
      },
    ],
  }),
];
