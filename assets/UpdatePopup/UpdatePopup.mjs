import { closeSpot, element, layout, panelWithTitle, texts } from "../kit/index.mjs";

const [W, H] = [1120, 620];

export default [
  layout("UpdatePopup/update", [
    panelWithTitle("bgTest", W, H),
    element("Rect", "Common/Inner_Layer", 0, 52, W - 110, 350),
    element("Rect", "Update_Icon", -360, 52),
    element("Label", "msg", 125, 52, 680, 300),
    element("Button2", "update", 0, -210, 360, 108),
    element("Button2", "Common/btn_close", ...closeSpot(W, H)),
  ]),

  texts({
    "What's New": "नया क्या है",
    "Update Now": "अभी अपडेट करें",
    "A new version of Tarlow is here, with new decks and smoother play.":
      "Tarlow का नया संस्करण आ गया है, नए डेक और बेहतर खेल के साथ।",
    "Server Maintenance": "सर्वर रखरखाव",
    "Our system is currently under maintenance, please try again after some time.":
      "हमारे सिस्टम का रखरखाव चल रहा है, कृपया कुछ समय बाद फिर कोशिश करें।",
  }),
];
