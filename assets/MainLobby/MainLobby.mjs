import {
  anchored,
  apart,
  art,
  badge,
  box,
  element,
  layout,
  sheet,
  stroked,
  texts,
  tones,
  vertical,
} from "../kit/index.mjs";
import { hudElement } from "../Hud/Hud.mjs";
import { BAR_X, CAPTION_Y, ICON_Y, backdrop, featureButtons, logo, playStrip } from "./lounge.mjs";

const PILL = [228, 52];

/** The red disc and its number, at an icon's upper right. */
const counter = (x, disc, number) => [
  element("Rect", `LuckySpin/${disc}`, x, ICON_Y + 56),
  element("Label", number, x, ICON_Y + 55),
];

/** Under a reward's icon: the pill with its countdown, and the one that says "Available". */
const pills = (x, index, available) => [
  element("Rect", `Oval_Bg${index}`, x, CAPTION_Y, ...PILL),
  element("Rect", `Oval_Bg${index + 2}`, x, CAPTION_Y, ...PILL),
  element("Rect", `Timer${index}`, x - 93, CAPTION_Y + 1, 28, 28),
  element("Label", `next${index}`, x - 42, CAPTION_Y),
  element("Label", available, x, CAPTION_Y),
  element("Label", `coinTimer${index}`, x + 60, CAPTION_Y, 124, 40),
];

// The lobby letters it, in the player's language.
const newTag = art(76, 36, box(76, 36, 2, 14, vertical(tones.green.light, tones.green.base), stroked("#fff", 3)));

export default [
  layout("MainLobby", [
    backdrop,
    logo(302, 200),
    playStrip(),
    featureButtons,
    element("Button2", "connect", -297, 280, 280, 104),
    anchored(
      "bottom",
      element("Rect", "arenaNew", BAR_X.arena - 42, ICON_Y + 50),
      counter(BAR_X.arena + 48, "Red_Circle_2", "arenaCounter"),
      counter(BAR_X.spinWheel + 62, "Red_Circle_1", "luckyspincounter"),
      counter(BAR_X.giftBox + 66, "Red_Circle", "freeCoinCounter"),
      pills(BAR_X.giftBox, 1, "freecoinavailable"),
      pills(BAR_X.spinWheel, 2, "spinAvailable"),
    ),
    hudElement,
  ]),

  // The first-game hint. The lobby moves it sideways, next to the quick game's tile.
  layout("Offline/OfflineMode", [
    element("Rect", "ftue_callout", 0, 60, 440, 180),
    element("Label", "calloutMsg", 0, 60, 340, 140),
    element("Rect", "hand", 0, -150),
  ]),

  sheet("MainLobby/MainLobby.plist", { arenaNew: newTag }),
  // The lobby shows only the badge of the lucky spin's sheet, which it loads: it need not wait for the wheel.
  sheet("LuckySpin/LuckySpin.plist", { Red_Circle: apart(badge(40)) }),

  texts({
    "NEXT-": "अगला-",
    Available: "उपलब्ध",
    NEW: "नया",
    "Let's play your first Game!": "चलिए, अपना पहला गेम खेलें!",
    "Can't join since room does not exist!": "यह रूम मौजूद नहीं है, इसलिए आप जुड़ नहीं सकते!",
    "Can't join since room is full!": "यह रूम भर चुका है, इसलिए आप जुड़ नहीं सकते!",
    // Toasts, which the device shows through the same table.
    "No Internet connection!": "इंटरनेट कनेक्शन नहीं है!",
    "No internet connection!": "इंटरनेट कनेक्शन नहीं है!",
    "Reward Video Ad is not loaded yet.": "इनामी वीडियो अभी लोड नहीं हुआ है।",
  }),
];
