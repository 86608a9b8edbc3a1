import {
  art,
  at,
  badge,
  button,
  closeSpot,
  element,
  glyph,
  iconButton,
  layout,
  lettering,
  sheet,
  stack,
  states,
  stroked,
  switchFaces,
  texts,
  titleSpot,
  tones,
} from "../kit/index.mjs";
import { SWITCH_SIZE } from "./SettingsOffline.mjs";

const [W, H] = [1600, 940];
const TOP_Y = 274;
const FOOTER_Y = -402;
const LEFT = { x: -405, w: 680 };
const RIGHT = { x: 350, w: 790 };
const LANGUAGE = [220, 80];
const GOOGLE = [380, 96];

/** The button of the language in use: lit, with a tick before its name. */
const chosenFace = button(...LANGUAGE, tones.yellow);
const chosenLanguage = art(
  chosenFace.w,
  chosenFace.h,
  chosenFace.svg,
  at(30, chosenFace.h / 2 - 3, stack(badge(38, tones.green), glyph("check-bold", 22))),
);

const SWITCHES = [
  ["btn_bgm", "music"],
  ["btn_sfx", "sound"],
  ["btn_vibrate", "vibrate"],
  ["btn_notification", "notification"],
  ["btn_tutorial", "tutorial"],
];
const ROWS = [
  ["btn_support", "support", 8],
  ["btn_faq", "faq", -78],
  ["btn_terms", "terms", -224],
  ["btn_policy", "accountDeletion", -310],
];
const ICONS = [
  ["btn_facebook", "facebook", tones.blue, "thumbs-up-fill"],
  ["btn_insta", "insta", tones.pink, "camera-fill"],
  ["btn_twitter", "twitter", tones.teal, "bird-fill"],
  ["btn_share", "share", tones.green, "share-network-fill"],
  ["btn_rateus", "rateus", tones.yellow, "star-fill"],
  ["btn_more_games", "moregames", tones.violet, "game-controller-fill"],
];

const hollow = (x, y, w, h) => element("SBo", "Common/Inner_Layer", x, y, w, h);

const captionedSwitch = ([name, caption], i) => [
  element("Button", name, -600 + i * 220, TOP_Y + 20),
  element("Label", caption, -600 + i * 220, TOP_Y - 82),
];

const row = ([name, caption, y]) => [
  element("SBo", "Common/rowBase", LEFT.x, y, LEFT.w, 80),
  element("Label", caption, LEFT.x - 90, y, 440, 70),
  element("Button2", name, LEFT.x + 240, y - 1, 164, 62),
];

// Each caption stands on the side that the knob slides to.
const chatSwitch = (y) => [
  hollow(LEFT.x, y, LEFT.w, 80),
  element("Label", "chatMute", LEFT.x - 190, y),
  element("Button", "Common/btn_chatMute", LEFT.x - 40, y),
  element("Label", "chat", LEFT.x + 180, y, 260, 70),
];

function captionedIcon([name, caption], i) {
  const x = RIGHT.x - 6 + (i - 2.5) * 124;
  return [element("Button2", name, x, 62), element("Label", caption, x, -10)];
}

const benefit = (x, name) => [
  element("ScBo", "Common/Tick", x - 72, -204, 26, 26),
  element("Label", name, x + 8, -204),
];

const googleButton = art(
  ...GOOGLE,
  button(...GOOGLE, tones.blue).svg,
  at(92, 42, glyph("google-logo-bold", 52)),
  lettering(222, 42, "Google", 46, "#fff", stroked(tones.blue.lip, 6)),
);

const tutorialFace = (tone) => iconButton(SWITCH_SIZE, tone, "graduation-cap-fill", { radius: SWITCH_SIZE * 0.28 });

export default [
  layout("SettingsPopup", [
    element("Rect", "bg", 0, 0, W, H),
    element("Bo", "Common/header", ...titleSpot(H)),
    element("Label", "header", ...titleSpot(H)),
    element("Button2", "Common/btn_close", ...closeSpot(W, H)),

    hollow(-160, TOP_Y, 1170, 236),
    SWITCHES.map(captionedSwitch),
    hollow(595, TOP_Y, 300, 236),
    element("Button2", "btn_english", 595, TOP_Y + 48, ...LANGUAGE),
    element("Button2", "btn_hindi", 595, TOP_Y - 50, ...LANGUAGE),

    chatSwitch(97),
    ROWS.map(row),
    element("Label", "policy", LEFT.x - 90, -154, 440, 60),

    hollow(RIGHT.x, 45, RIGHT.w, 184),
    ICONS.map(captionedIcon),
    hollow(RIGHT.x, -207, RIGHT.w, 284),
    element("Button2", "loginGoogle", RIGHT.x, -134, ...GOOGLE),
    benefit(RIGHT.x - 90, "saveProgress"),
    benefit(RIGHT.x + 96, "changeDevice"),
    element("Button2", "btn_logout", RIGHT.x, -292, 260, 76),

    element("Label", "playerID", -495, FOOTER_Y, 440, 56),
    element("Label", "privacyOptions", 100, FOOTER_Y, 230, 56),
    element("Button2", "btn_privacy", 300, FOOTER_Y, 164, 68),
    element("Label", "version", 640, FOOTER_Y),
  ]),

  sheet("SettingsPopup/SettingsPopup.plist", {
    ...states("btn_notification", ...switchFaces(SWITCH_SIZE, "bell-ringing-fill", "bell-slash-fill")),
    ...states("btn_tutorial", tutorialFace(tones.blue), tutorialFace(tones.violet)),
    ...Object.fromEntries(ICONS.map(([name, , tone, icon]) => [name, iconButton(96, tone, icon)])),
    btn_english: button(...LANGUAGE, tones.white),
    btn_hindi: button(...LANGUAGE, tones.white),
    btn_language_chosen: chosenLanguage,
    loginGoogle: googleButton,
  }),

  texts({
    Notification: "सूचनाएँ",
    Tutorial: "ट्यूटोरियल",
    "Chat Mute": "चैट म्यूट",
    "Custom Chat": "कस्टम चैट",
    Support: "सहायता",
    Contact: "संपर्क करें",
    FAQ: "आम सवाल",
    View: "देखें",
    "Terms of Service & Privacy Policy": "सेवा की शर्तें और गोपनीयता नीति",
    "Request Account Deletion": "खाता हटाने का अनुरोध",
    "Privacy Options": "गोपनीयता विकल्प",
    Facebook: "फ़ेसबुक",
    Instagram: "इंस्टाग्राम",
    Twitter: "ट्विटर",
    Share: "शेयर करें",
    "Rate Us": "रेटिंग दें",
    "More Games": "और गेम",
    "Save Progress": "प्रगति सहेजें",
    "Change Device": "डिवाइस बदलें",
    "Version %s": "वर्शन %s",
    "Player ID - %s": "प्लेयर ID - %s",
    // Each language keeps a name that its own readers can find.
    English: "English",
    Hindi: "हिंदी",
  }),
];
