import { art, at, button, circle, element, glyph, layout, sheet, texts, tones } from "../kit/index.mjs";

/** Far enough to the right that the toast of a failed login does not cover "Play Offline". */
const X = 420;
const PANEL = { y: -52, w: 820, h: 590 };
const TITLE_Y = PANEL.y + PANEL.h / 2 - 4;

const loginButton = (tone, icon) =>
  art(580, 120, button(580, 120, tone).svg, circle(68, 54, 38, "#fff"), at(68, 54, glyph(icon, 50, tone.base)));

export default [
  layout("LoginScreen", [
    element("SBg", "menuBg1"),
    element("Rect", "dealer", -520, -10, 420, 1000),
    element("Rect", "logo", X, 412),
    element("SBo", "Common/Pop_Up_Base", X, PANEL.y, PANEL.w, PANEL.h),
    [-1, 1].map((side) => element("Bo", "Common/goldenSpade", X + side * (PANEL.w / 2 - 2), PANEL.y)),
    element("SBo", "Common/Inner_Layer", X, 4, PANEL.w - 110, 330),
    element("Bo", "Common/header", X, TITLE_Y),
    element("Label", "welcome", X, TITLE_Y),
    element("Label", "thought", X, 112),
    element("Button2", "loginGoogle", X, -4),
    element("Label", "saveGet", X - 262, -110, 160, 56),
    element("ScBo", "Common/Coins", X - 148, -110, 48, 48),
    element("Label", "saveProgress", X + 116, -110, 460, 56),
    element("Button2", "btnGuest", X, -252),
    element("Button2", "offline", X, -408, 340, 92),
    element("Label", "disclaimer", X, -494),
  ]),

  sheet("LoginScreen/LoginScreen.plist", {
    loginGoogle: loginButton(tones.blue, "google-logo-bold"),
    btnGuest: loginButton(tones.green, "user-fill"),
  }),

  texts({
    "Welcome Friends,": "स्वागत है दोस्तों,",
    "Please login using Google\nto get rewards": "इनाम पाने के लिए\nGoogle से लॉगिन करें",
    "Login with Google": "Google से लॉगिन",
    Get: "पाएँ",
    "%d & Save Progress": "%d और प्रगति सहेजें",
    "Play as Guest": "गेस्ट बनकर खेलें",
    "Play Offline": "ऑफ़लाइन खेलें",
    "* By continuing I agree that Vennor Technologies Pvt. Ltd.\n may store my data in accordance with Privacy Policy.":
      "* आगे बढ़कर मैं सहमति देता/देती हूँ कि Vennor Technologies Pvt. Ltd.\n गोपनीयता नीति के अनुसार मेरा डेटा रख सकती है।",
  }),
];
