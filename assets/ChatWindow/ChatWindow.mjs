// The chat: a drawer at the right edge, its rows, and the bubbles over the seats.
import {
  anchored,
  art,
  box,
  element,
  glyph,
  horizontal,
  layout,
  palette,
  path,
  plate,
  rect,
  sheet,
  texts,
  tones,
  vertical,
} from "../kit/index.mjs";

const W = 940;
const X = -W / 2;
const [HEADER_H, FOOTER_H] = [130, 220];
/** Taller than any screen. */
const TALL = 1600;
const [SIDE_W, SIDE_X] = [430, 215];
const PAPER = "#fffaf0";

const goldEdge = rect(0, 0, 6, 90, 0, horizontal(palette.bronze, palette.gold, "#fff3ad"));
const band = (lineY) =>
  art(90, 90, rect(0, 0, 90, 90, 0, vertical("#4a2296", "#33166b")), rect(0, lineY, 90, 3, 0, palette.gold), goldEdge);
const nameBar = ({ light, base }) => plate(72, 60, { radius: 18, fill: vertical(light, base) });

const side = (x, bar, text, name) => [
  element("Rect", bar, x, 46, SIDE_W, 68),
  element("Rect", text, x, 14, SIDE_W, 66),
  element("Label", name, x, 46, 375, 50),
];

export default [
  layout("ChatWindow", [
    anchored(
      "right",
      element("Rect", "Base", X, 0, W, TALL),
      element("Rect", "chatArea", X + 3, (FOOTER_H - HEADER_H) / 2, W - 20, 1080 - HEADER_H - FOOTER_H),
    ),
    anchored(
      "topRight",
      element("Rect", "Top_Header", X, -HEADER_H / 2, W, HEADER_H),
      element("Label", "title", X, -HEADER_H / 2),
      element("Button2", "Common/btn_close", -76, -HEADER_H / 2),
    ),
    anchored(
      "bottomRight",
      element("Rect", "Buttom_Base", X, FOOTER_H / 2, W, FOOTER_H),
      element("Rect", "Search_Base", X - 72, 150, 720, 84),
      element("TextField", "message", X - 72, 150, 670, 70),
      element("Button2", "enter", -100, 148, 130, 92),
      element("Label", "charLimit", -120, 76, 90, 32),
      element("Rect", "Text_Base_1", X - 72, 54, 720, 84),
      element("Label", "warning", X - 72, 54, 680, 84),
    ),
  ]),

  layout("ChatCell", [
    side(-SIDE_X, "Chat_Header", "Chat_Text_Basse1", "oppName"),
    side(SIDE_X, "Self_Chat_Header", "Chat_Text_Basse2", "myName"),
  ]),

  layout("ChatBubble", [
    element("Rect", "Chat_Box", 0, 0, 0, 54),
    element("Bo", "Chat_Tail", 0, -29),
    element("Label", "msg"),
  ]),

  sheet("ChatWindow/ChatWindow.plist", {
    Base: art(90, 90, rect(0, 0, 90, 90, 0, palette.plum), goldEdge),
    Top_Header: band(87),
    Buttom_Base: band(0),
    Search_Base: plate(84, 84, { radius: 26, fill: PAPER, edge: palette.lilac }),
    Text_Base_1: plate(72, 60, { radius: 18, fill: palette.plum }),
    Chat_Header: nameBar({ light: "#6a3fc8", base: palette.purple }),
    Self_Chat_Header: nameBar({ light: tones.blue.base, base: tones.blue.lip }),
    Chat_Text_Basse: plate(72, 60, { radius: 18, fill: PAPER, edge: PAPER }),
    Chat_Box: art(
      78,
      78,
      box(78, 78, 0, 26, palette.night),
      box(78, 78, 2, 26, palette.amber),
      box(78, 78, 7, 26, "#fff"),
    ),
    Chat_Tail: art(40, 28, path("M2 9H38L20 28Z", palette.amber), path("M3 2H37L20 20Z", "#fff")),
    Arrow: glyph("paper-plane-right-fill", 64),
    Arrow_Grey: glyph("paper-plane-right-fill", 64, tones.grey.lip),
  }),

  texts({
    "Enter your message!": "अपना संदेश लिखें!",
    "Log in with Google required": "Google से लॉगिन ज़रूरी है",
    "Misconduct will result in disciplinary action\nPlayer ID: %s": "दुर्व्यवहार पर कार्रवाई की जाएगी\nखिलाड़ी आईडी: %s",
    "Login with Google from the Main Menu Settings to send CHAT from the next game":
      "अगले खेल से चैट भेजने के लिए मुख्य मेन्यू की सेटिंग में Google से लॉगिन करें",
    "To stop receiving messages from other players, you can click on their profile and press the mute button":
      "किसी खिलाड़ी के संदेश रोकने के लिए उसकी प्रोफ़ाइल खोलकर म्यूट बटन दबाएँ",
    "TURN ON CHAT": "चैट चालू करें",
    "You had turned off chat from the main menu settings.\nDo you wish to switch it on again?":
      "आपने मुख्य मेन्यू की सेटिंग में चैट बंद की थी।\nक्या आप इसे फिर चालू करना चाहते हैं?",
    "Turn On": "चालू करें",
  }),
];
