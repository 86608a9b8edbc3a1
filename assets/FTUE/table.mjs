// The tutorial's table. What the dealer explains it with is laid out in FTUEIngame.mjs.
import {
  anchored,
  button,
  element,
  iconButton,
  image,
  layout,
  palette,
  sheet,
  states,
  suit,
  texts,
  tones,
} from "../kit/index.mjs";
import { handSpot, tableRoom, tableSeats } from "../kit/table.mjs";

const home = (tone) => iconButton(108, tone, "house-fill", { radius: 32 });

export default [
  layout("FTUE/FTUEGamePlay", [
    tableRoom,
    tableSeats,
    handSpot,
    anchored("topLeft", element("Button", "quit", 84, -86), element("Button2", "result", 206, -86)),
    anchored("bottomLeft", element("Button2", "chatIcon", 84, 116), element("Label", "chatBtnLbl", 84, 36)),
    anchored("bottomRight", element("Button2", "emoji", -84, 116), element("Label", "emojiBtnLbl", -84, 36)),
  ]),

  sheet("GameplayScene/GameplayScene.plist", states("quit", home(tones.violet), home(tones.dark))),
  sheet("FTUE/FTUE_UI.plist", { skip: button(190, 114, tones.yellow, { radius: 32 }) }, "FTUE_UI"),
  image("res/spade.png", suit(0, 50, palette.cardBlack, { transform: "translate(5 5) scale(0.4)" })),
  image("res/heart.png", suit(1, 50, palette.cardRed, { transform: "translate(5 5) scale(0.4)" })),

  // Priya and Arjun, the other computer players, are named in the avatars' table.
  texts({ Next: "आगे", Skip: "छोड़ें", Meera: "मीरा" }),
];
