import { element, layout, panelWithTitle, texts } from "../kit/index.mjs";

export default [
  layout("IAPRefundPopup", [
    panelWithTitle("bgTest", 1000, 580),
    element("SBo", "Common/Inner_Layer", 0, 52, 890, 310),
    element("Label", "msg", 0, 52, 820, 280),
    element("Button2", "update", 0, -190, 240, 81),
  ]),

  texts({
    "Refund Success": "रिफ़ंड सफल",
    "Your refund is successful and related content will be removed from your account.":
      "आपका रिफ़ंड हो गया है। उससे मिली चीज़ें आपके खाते से हटा दी जाएँगी।",
  }),
];
