import {
  anchored,
  art,
  closeSpot,
  element,
  goldLeaf,
  horizontal,
  iconButton,
  layout,
  palette,
  panelWithTitle,
  rect,
  sheet,
  states,
  switchFaces,
  texts,
  tones,
  vertical,
  well,
} from "../kit/index.mjs";

/** The drawer is as tall as the tallest screen. */
const [W, H] = [560, 1440];
const MIDDLE = W / 2;
const INFO = { w: 945, h: 475 };

const drawer = art(
  120,
  120,
  rect(0, 0, 120, 120, 0, palette.bronze),
  rect(0, 0, 119, 120, 0, horizontal([0.94, palette.gold], palette.amber)),
  rect(0, 0, 113, 120, 0, horizontal("#230e4f", "#2f1466", "#41208a")),
);

const heading = art(
  120,
  150,
  rect(0, 0, 120, 150, 0, goldLeaf),
  rect(0, 4, 120, 142, 0, vertical(palette.orchid, palette.purple, "#3d1a86")),
  rect(0, 4, 120, 50, 0, vertical("#ffffff30", "#ffffff00")),
);

const entryIcon = (tone, icon) => iconButton(84, tone, icon, { radius: 24 });

const captionedSwitch = (x, name, caption) => [
  element("Button", name, x, -324),
  element("Label", caption, x, -420, 180, 44),
];

const place = (number) => [
  element("SBo", "Common/Inner_Layer", (number - 2) * 284, -98, 264, 190),
  element("Label", `rank${number}`, (number - 2) * 284, -52),
  element("ScBo", "Common/Coins", (number - 2) * 284 - 72, -132, 56, 56),
  element("Label", `prize${number}`, (number - 2) * 284 + 44, -132, 156, 60),
];

export default [
  layout("GameMenu", [
    anchored("left", element("Rect", "Side_Slide_Base", MIDDLE, 0, W, H)),
    anchored(
      "topLeft",
      element("Rect", "Side_Slide_Header", MIDDLE - 3, -116, W - 6, 150),
      element("Label", "header", MIDDLE, -116),
      element("Rect", "Inner_Layer", MIDDLE, -344, W - 90, 230),
      captionedSwitch(MIDDLE - 105, "btn_bgm", "music"),
      captionedSwitch(MIDDLE + 105, "btn_sfx", "sound"),
      element("Rect", "Selected", MIDDLE - 3, -540, W - 6, 116),
      ["Resume", "GameInfo", "Report", "Exit"].map((name) => element("Button2", name, MIDDLE - 20, -560, 490, 116)),
    ),
  ]),

  layout("OptionGameInfo", [
    panelWithTitle("bgTest", INFO.w, INFO.h),
    element("Label", "bet", -160, 88, 340, 70),
    element("Bo", "Common/Coins", 66, 88),
    element("Label", "win", 254, 88, 280, 70),
    [1, 2, 3].map(place),
    element("Button2", "Common/btn_close", ...closeSpot(INFO.w, INFO.h)),
  ]),

  sheet("GameMenu/GameMenu.plist", {
    Side_Slide_Base: drawer,
    Side_Slide_Header: heading,
    Inner_Layer: well(120, 120, { radius: 28 }),
    Selected: art(120, 120, rect(0, 0, 120, 120, 0, horizontal(`${palette.orchid}c0`, `${palette.orchid}30`))),
    empty: art(8, 8),
    ...states("btn_bgm", ...switchFaces(128, "music-notes-fill", "music-notes-fill")),
    ...states("btn_sfx", ...switchFaces(128, "speaker-high-fill", "speaker-slash-fill")),
    Resume: entryIcon(tones.green, "play-fill"),
    Game_Info_Icon: entryIcon(tones.blue, "info-bold"),
    Report_Problem: entryIcon(tones.yellow, "warning-fill"),
    Exit: entryIcon(tones.red, "sign-out-bold"),
  }),

  texts({
    Options: "विकल्प",
    "Game Info": "गेम की जानकारी",
    "Report Problem": "समस्या बताएँ",
    "Exit to Menu": "मेन्यू में जाएँ",
    "GAME INFO": "गेम की जानकारी",
    "Entry Fee": "प्रवेश शुल्क",
    "1st": "पहला",
    "2nd": "दूसरा",
    "3rd": "तीसरा",
  }),
];
