import {
  art,
  closeSpot,
  element,
  layout,
  palette,
  panel,
  panelWithTitle,
  path,
  plate,
  range,
  sheet,
  stroked,
  texts,
  vertical,
} from "../kit/index.mjs";

const [W, H] = [1460, 800];
const LEFT = { x: -360, w: 620 };
const RIGHT = { x: 325, w: 690 };
const LINE = 104;
const lineY = (line) => 250 - line * 126;

const field = (name, { x, w }, line) => [
  element("SBo", "Common/Inner_Rows", x, lineY(line), w, LINE),
  element("Rect", name, x, lineY(line), w - 50, LINE - 16),
];

const wave = (i) => `M22 ${22 + i * 20}q72 ${i % 2 ? 30 : -26} 144 0t144 0t144 0t144 0`;
const captchaPlate = art(
  LEFT.w,
  LINE,
  plate(LEFT.w, LINE, { radius: 16, fill: vertical("#2b1463", palette.plum) }).svg,
  range(4).map((i) => path(wave(i), "none", stroked(`${palette.orchid}48`, 2))),
);

export default [
  layout("SupportPopup", [
    panelWithTitle("bg", W, H),
    element("Button2", "Common/btn_close", ...closeSpot(W, H)),
    field("name", LEFT, 1),
    field("email", LEFT, 2),
    element("SBo", "Common/Inner_Rows", RIGHT.x, lineY(1), RIGHT.w, 356),
    element("Rect", "msg", RIGHT.x, lineY(1) + 14, RIGHT.w - 50, 300),
    element("Label", "counter", RIGHT.x + 220, lineY(1) - 154, 200, 40),
    element("Bo", "Captcha_Base", LEFT.x, lineY(3)),
    element("Rect", "captchaDisplay", LEFT.x, lineY(3)),
    field("captchaEnter", RIGHT, 3),
    element("Button2", "send", RIGHT.x, -288, 380, 116),

    // The list lies over the fields. Its button comes after it, and so hears a tap before the list closes itself.
    element("Rect", "flagLayer", LEFT.x, -42, LEFT.w + 16, 470),
    element("Rect", "Scroll_Base", LEFT.x, -42, LEFT.w - 14, 440),
    element("Rect", "flagScroll", LEFT.x + 10, -42, LEFT.w - 14, 440),
    element("Button2", "dropMenu", LEFT.x, lineY(0), LEFT.w, LINE),
    element("Rect", "Toast_Message", 0, 60, 940, 160),
  ]),

  sheet("SupportPopup/SupportPopup.plist", {
    Captcha_Base: captchaPlate,
    Toast_Message: panel(180, 150, { radius: 44, border: 4, fill: vertical("#c22743", "#7d1029") }),
  }),

  texts({
    "CONTACT US": "संपर्क करें",
    "Select your issue": "अपनी समस्या चुनें",
    "Enter Your Name": "अपना नाम लिखें",
    "Enter Your Email": "अपना ईमेल लिखें",
    "Type your message here": "अपना संदेश यहाँ लिखें",
    "Enter Captcha": "कैप्चा लिखें",
    Send: "भेजें",
    "Message sent successfully": "संदेश भेज दिया गया",
    "Please enter a valid Email ID": "कृपया सही ईमेल ID लिखें",
    "Please type at least 10 words": "कृपया कम से कम 10 शब्द लिखें",
    "Please enter the Captcha correctly": "कृपया कैप्चा सही लिखें",
    "Please choose an issue": "कृपया अपनी समस्या चुनें",
  }),
];
