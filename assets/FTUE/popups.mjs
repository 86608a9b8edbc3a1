// The tutorial's offer, its score panel, and the popups that end it.
import {
  art,
  at,
  dealerBackdrop,
  element,
  emoji,
  glow,
  layout,
  rays,
  shadowed,
  sheet,
  sparkle,
  texts,
  titleSpot,
  well,
} from "../kit/index.mjs";

const shifted = (dx, dy, elements) => elements.flat().map((each) => ({ ...each, x: each.x + dx, y: each.y + dy }));

const example = (y, name) => [
  element("Rect", "Common/Inner_Layer", 0, y - 14, 1110, 240),
  element("Rect", "Upper_Base", 0, y + 104, 420, 80),
  element("Label", name, 0, y + 104),
  element("Label", `${name}Msg`, 0, y - 46, 1100, 150),
];

const graduation = art(
  360,
  300,
  at(180, 150, rays(300)),
  at(180, 150, glow(260), { opacity: 0.7 }),
  at(180, 150, emoji("trophy", 190), shadowed(5, 4)),
  at(62, 76, sparkle(44)),
  at(300, 190, sparkle(32)),
);

export default [
  layout("FTUE/FTUEWelcome", [
    dealerBackdrop,
    shifted(150, 0, [
      element("Rect", "bg", 0, 0, 1120, 640),
      element("Label", "title", ...titleSpot(640)),
      // The title's own plaque is too low for the greeting, so the usual one lies over it.
      element("Bo", "Common/header", ...titleSpot(640)),
      element("Label", "hi", ...titleSpot(640)),
      element("Rect", "Inner_Layer", 0, 58, 1010, 380),
      element("Rect", "msgText", 0, 58, 900, 360),
      element("Button2", "btn_no", -200, -220, 340, 108),
      element("Button2", "btn_yes", 200, -220, 340, 108),
      element("Button2", "btn_gotit", 0, -220, 340, 108),
    ]),
    element("Rect", "dealer", -680, 0, 420, 780),
  ]),

  layout(
    "FTUE/FTUEscore",
    shifted(0, -104, [
      element("Rect", "bg", 0, 0, 1220, 740),
      element("Bo", "Common/header", ...titleSpot(740)),
      element("Label", "title", ...titleSpot(740)),
      example(140, "bidSuccess"),
      example(-180, "bidFailure"),
    ]),
  ),

  layout("FTUE/FTUECompleted", [
    element("Rect", "bg", 0, 0, 1000, 700),
    element("Rect", "Common/header", ...titleSpot(700)),
    element("Rect", "Inner_Layer", 0, 50, 890, 430),
    element("Bo", "graduation", 0, 112),
    element("Label", "msgText", 0, -90, 840, 130),
    element("Button2", "playAGame", 0, -252, 220, 76),
  ]),

  sheet("FTUE/FTUE_UI.plist", { Inner_Layer: well(120, 120, { radius: 28 }), graduation }, "FTUE_UI"),

  texts({
    FTUE_HI: ["Hi!", "नमस्ते!"],
    "Welcome %s, ": "स्वागत है %s, ",
    "Yes, please": "हाँ, ज़रूर",
    "No, thanks": "नहीं, धन्यवाद",
    "Got it": "समझ गया",
    Scoring: "अंक गणना",
    "Bid Success": "बोली पूरी",
    "Bid Failure": "बोली अधूरी",
    "Bid Number": "बोली",
    "Extra Hand": "ज़्यादा हाथ",
    "Bid Failed": "बोली चूकी",
    "Total Score": "कुल अंक",
    "Tutorial Complete": "ट्यूटोरियल पूरा हुआ",
    "Tutorial is done you are ready now": "ट्यूटोरियल पूरा हुआ, अब आप तैयार हैं",
    "Play Now": "अभी खेलें",
    "SKIP TUTORIAL": "ट्यूटोरियल छोड़ें",
    "Are you sure you want to skip the tutorial?": "क्या आप सच में ट्यूटोरियल छोड़ना चाहते हैं?",
    "Yes, Please": "हाँ, ज़रूर",
    "No, Thanks": "नहीं, धन्यवाद",
  }),
];
