import { element, layout, panelWithTitle, texts } from "../kit/index.mjs";

const [W, H] = [940, 520];

export default [
  layout("LoginMergePopup", [
    panelWithTitle("Notification_Bg", W, H),
    element("SBo", "Common/Inner_Layer", 0, 50, W - 110, 250),
    element("Rect", "msgText", 0, 50, W - 220, 110),
    element("Button2", "btn_no", -190, -162, 320, 112),
    element("Button2", "btn_yes", 190, -162, 320, 112),
    element("Button2", "btn_gotit", 0, -162, 320, 112),
  ]),

  texts({
    "Account Linked": "खाता जुड़ गया",
    "Your account has been successfully linked.": "आपका खाता सफलतापूर्वक जुड़ गया है।",
    "Switch Login?": "लॉगिन बदलें?",
    "Looks like you are trying to login into a different account. If you continue, your account will switch and the game will restart. Continue?":
      "लगता है आप किसी दूसरे खाते में लॉगिन कर रहे हैं। आगे बढ़ने पर खाता बदल जाएगा और गेम फिर से शुरू होगा। आगे बढ़ें?",
    Continue: "आगे बढ़ें",
    "Got it": "समझ गया",
  }),
];
