import { dealerBackdrop, element, layout, texts } from "../kit/index.mjs";

const PANEL = { x: 210, y: -70, w: 1040, h: 560 };
const TITLE_Y = PANEL.y + PANEL.h / 2 - 4;
const BUTTON_Y = PANEL.y - 180;

export default [
  layout("VersionMismatch", [
    dealerBackdrop,
    element("Rect", "bg", PANEL.x, PANEL.y, PANEL.w, PANEL.h),
    element("Bo", "Common/header", PANEL.x, TITLE_Y),
    element("Label", "titleLabel", PANEL.x, TITLE_Y),
    element("SBo", "Common/Inner_Layer", PANEL.x, PANEL.y + 52, PANEL.w - 110, 290),
    element("Label", "msgText", PANEL.x, PANEL.y + 52, PANEL.w - 180, 260),
    element("Button2", "btn_no", PANEL.x - 190, BUTTON_Y, 320, 108),
    element("Button2", "btn_yes", PANEL.x + 190, BUTTON_Y, 320, 108),
    element("Rect", "dealer", -640, -30, 420, 900),
    element("SBo", "FTUE_UI/ftue_callout", -290, 330, 400, 140),
    element("Label", "calloutMsg", -281, 330, 330, 110),
  ]),

  texts({
    "Version Mismatch": "वर्ज़न अलग है",
    Update: "अपडेट करें",
    "you are using an older version of the game. In order to accept the challenge you need to update to a new version!":
      "आप गेम का पुराना वर्ज़न चला रहे हैं। चुनौती स्वीकारने के लिए नया वर्ज़न अपडेट करें!",
    "Your friend is using an older version of the game. In order to play with you they need to update to a new version!":
      "आपके दोस्त गेम का पुराना वर्ज़न चला रहे हैं। आपके साथ खेलने के लिए उन्हें नया वर्ज़न अपडेट करना होगा!",
    "you are using v%s , upgrade to latest version.": "आपके पास v%s है, नया वर्ज़न लें।",
    "you are using v%s , your friends need to upgrade.": "आपके पास v%s है, आपके दोस्तों को अपडेट करना होगा।",
  }),
];
