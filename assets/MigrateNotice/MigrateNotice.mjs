// One layout for the three pages; each builds its own elements.
import {
  art,
  at,
  badge,
  closeSpot,
  element,
  glow,
  glyph,
  layout,
  palette,
  panelWithTitle,
  sheet,
  stack,
  texts,
  tones,
} from "../kit/index.mjs";

const [W, H] = [1320, 860];
const COLUMN_X = 305;

const figure = (name, number, x, y) => [
  element("Label", `${name}${number}`, x + 20, y, 160, 56),
  element("Label", `${name}Val${number}`, x + 190, y, 150, 56),
];

const column = (number, x) => [
  element("Rect", "Common/Oval_Bg", x, -35, 570, 400),
  element("Label", `name${number}`, x, 112, 500, 64),
  element("Rect", "Common/divider", x, 68, 500, 6),
  element("Profile", `profileMask${number}`, x - 165, -78, 170, 170),
  ["level", "coin", "cash"].map((name, row) => figure(name, number, x, -8 - row * 70)),
  element("Button2", `choose${number}`, x, -320, 320, 108),
];

const emblem = (tone, name) => stack(badge(190, tone), glyph(name, 116));

export default [
  layout("MigrateNotice", [
    panelWithTitle("bg", W, H),
    element("Button2", "Common/btn_close", ...closeSpot(W, H)),
    element("Label", "noticeText", 0, 270, W - 160, 160),

    element("Rect", "Common/migration", 0, 80),
    element("Label", "refreshIn", 0, -120, W - 160, 80),
    element("Button2", "guest", -260, -270, 460, 120),
    element("Button2", "google", 260, -270, 458, 120),

    column(1, -COLUMN_X),
    column(2, COLUMN_X),

    element("Rect", "Common/migrated", 0, 200),
    element("Button2", "ok", 0, -270, 320, 108),
  ]),

  sheet("Common/Common.plist", {
    migration: art(
      600,
      190,
      at(95, 95, emblem(tones.blue, "facebook-logo-fill")),
      at(300, 95, glyph("arrow-fat-lines-right-fill", 110, palette.gold)),
      at(505, 95, emblem(tones.violet, "user-fill")),
    ),
    migrated: stack(glow(300, tones.green.light), emblem(tones.green, "check-bold")),
  }),

  texts({
    Notice: "सूचना",
    "Choose Account": "खाता चुनें",
    "Migration Success": "माइग्रेशन सफल",
    "Facebook account needs to be Migrated": "Facebook खाते को माइग्रेट करना ज़रूरी है",
    "Migrate to following Options": "इनमें से किसी एक में माइग्रेट करें",
    "Migrate to Guest": "गेस्ट में माइग्रेट करें",
    "Select the account that you want to continue to use. This account has multiple profiles.":
      "इस खाते में एक से ज़्यादा प्रोफ़ाइल हैं। जिसके साथ खेलना जारी रखना है, उसे चुनें।",
    "We have Successfully Migrated your Facebook Account to Guest.": "आपका Facebook खाता गेस्ट में माइग्रेट हो गया है।",
    "We have Successfully Migrated your Facebook Account to Google.": "आपका Facebook खाता Google में माइग्रेट हो गया है।",
    Choose: "चुनें",
    Ok: "ठीक है",
    "Level :": "लेवल :",
    "Coins :": "सिक्के :",
    "Cash :": "कैश :",
  }),
];
