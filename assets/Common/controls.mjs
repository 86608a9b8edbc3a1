// The rows, plates, tabs and rings that many screens are built from.
import {
  art,
  bar,
  box,
  circle,
  goldLeaf,
  horizontal,
  iconButton,
  palette,
  panel,
  path,
  plate,
  rect,
  ring,
  shadowed,
  sheet,
  states,
  stroked,
  tones,
  vertical,
  well,
} from "../kit/index.mjs";

/** Both faces are dark enough for white lettering. */
const tabFace = (isSelected) =>
  isSelected
    ? panel(284, 82, { radius: 24, border: 4, fill: vertical("#ffab2e", "#e8700f", "#c9560a") })
    : plate(284, 82, { radius: 24, fill: vertical("#45258f", "#2b1463") });

const toggle = (isOn) =>
  art(
    116,
    60,
    box(
      116,
      60,
      3,
      30,
      isOn ? vertical(tones.green.base, tones.green.light) : vertical("#12062c", "#3a2870"),
      stroked(isOn ? tones.green.lip : palette.orchid, 3),
    ),
    circle(isOn ? 86 : 30, 30, 22, vertical("#fff", isOn ? "#e6e0f5" : "#a9a0c4"), shadowed(2, 1.5)),
  );

export default [
  sheet("Common/Common.plist", {
    rowBase: plate(90, 54, { radius: 16 }),
    Complete_Base: plate(90, 90, { radius: 18, fill: vertical("#9a4fe0", "#6229b8"), edge: goldLeaf }),
    More_Games_Base: plate(120, 120, { radius: 26 }),
    EmojiBase: plate(80, 80, { radius: 20 }),
    Inner_Rows: well(71, 73, { radius: 16, fill: "#12062c99" }),
    Base_Claimed: well(90, 60, { radius: 18 }),
    searchBG: plate(96, 72, { radius: 20, fill: vertical("#170838", "#221050"), edge: palette.orchid }),
    Oval_Bg: plate(210, 66, {
      radius: 22,
      fill: vertical("#1d0b3fe8", "#090214e8"),
      edge: vertical("#f3dc4ec0", "#a85a12c0"),
    }),
    Selection: plate(60, 54, { radius: 14, fill: "#f3dc4e26", edge: palette.gold }),
    Base_Arrow: panel(150, 150, { radius: 28, border: 4 }),
    match_making_base: panel(180, 150, { radius: 40, border: 4, fill: vertical("#33166bf0", "#1d0b3ff0") }),
    popBox_0: art(
      180,
      180,
      box(180, 180, 18, 50, "none", stroked(palette.violet, 32)),
      [4, 32].map((margin) => box(180, 180, margin, 50, "none", stroked(goldLeaf, 6))),
    ),
    divider: art(90, 6, rect(0, 1.5, 90, 3, 1.5, horizontal("#c9b3ff00", "#c9b3ff90", "#c9b3ff90", "#c9b3ff00"))),
    Side_Faded: art(200, 12, path("M0 6L188 3L194 0L200 6L194 12L188 9Z", horizontal("#f3dc4e00", palette.gold))),
    progressBar: bar(300, 28),
    Timer_back: ring(116, 8, vertical(tones.yellow.light, tones.yellow.base)),
    Rematch: art(304, 113, box(304, 113, 5, 38, "none", stroked(vertical(tones.yellow.light, tones.yellow.base), 8))),
    btn_chat_disable: iconButton(104, tones.grey, "chat-circle-dots-fill", { opacity: 0.6 }),
    ...states("btn_chatMute", toggle(true), toggle(false)),
    ...states("tab1", tabFace(false), tabFace(true)),
  }),
];
