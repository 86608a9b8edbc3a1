import { element, layout, panelWithTitle, texts } from "../kit/index.mjs";

const [W, H] = [1120, 520];

export default [
  layout("GDPRPopup", [
    panelWithTitle("bgTest", W, H),
    element("SBo", "Common/Inner_Layer", 0, 54, W - 110, 240),
    element("Label", "msg", 0, 54, W - 190, 130),
    element("Button2", "update", 0, -158, 280, 90),
  ]),

  texts({
    IMPORTANT: "ज़रूरी सूचना",
    Accept: "स्वीकार करें",
    "By continuing, you confirm that you have read our TERMS and PRIVACY":
      "आगे बढ़कर आप पुष्टि करते हैं कि आपने हमारी TERMS और PRIVACY पढ़ ली हैं",
    "Terms & Conditions": "नियम और शर्तें",
    "Privacy Policy": "गोपनीयता नीति",
  }),
];
