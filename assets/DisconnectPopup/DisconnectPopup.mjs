// What the two popups of a lost connection show.
import { element, layout, texts } from "../kit/index.mjs";

export default [
  layout("DisconnectPopup", [
    element("Rect", "bg", 0, 0, 980, 540),
    element("Label", "title", 0, 180),
    element("Label", "msg", 0, 40, 860, 160),
    element("Button2", "logout", -205, -148),
    element("Button2", "reconnect", 205, -148),
  ]),

  texts({
    Disconnected: "कनेक्शन टूट गया",
    "You have logged in on another device.": "आपने किसी दूसरे डिवाइस पर लॉगिन किया है।",
    Reconnect: "फिर जुड़ें",
    Logout: "लॉगआउट",
    "No Connection": "कनेक्शन नहीं है",
    "Please connect to Internet to continue.": "जारी रखने के लिए इंटरनेट से जुड़ें।",
    Home: "होम",
  }),
];
