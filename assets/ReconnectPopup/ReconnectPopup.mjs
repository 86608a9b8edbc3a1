// The two ways back to a table: by itself while it shows, and by asking in the main lobby.
import { element, layout, panel, sheet, texts } from "../kit/index.mjs";

const MODES = { Quick: "क्विक", Classic: "क्लासिक", Private: "प्राइवेट" };

export default [
  layout("ReconnectPopup", [
    element("SBo", "Common/reconnectBase", 0, 0, 760, 620),
    element("Rect", "bg", 0, 130),
    element("Label", "msg", 0, -64, 680, 100),
    element("Button2", "reconnect", 0, -196, 280, 91),
  ]),

  sheet("Common/Common.plist", { reconnectBase: panel(150, 150) }),

  texts({
    "Connecting...": "कनेक्ट हो रहा है...",
    "Resume Game": "खेल जारी रखें",
    "Previous Result": "पिछला नतीजा",
    "View Result": "नतीजा देखें",
    ...Object.fromEntries(
      Object.entries(MODES).flatMap(([mode, hindi]) => [
        [`You have a ${mode} match going on.`, `आपका एक ${hindi} मैच चल रहा है।`],
        [`Your previous ${mode} match has ended.`, `आपका पिछला ${hindi} मैच खत्म हो गया है।`],
      ]),
    ),
  }),
];
