import {
  art,
  at,
  badge,
  box,
  clippedTo,
  coinPile,
  element,
  glow,
  glyph,
  group,
  layout,
  palette,
  panel,
  path,
  rays,
  sheet,
  stack,
  texts,
  titleSpot,
  tones,
  vertical,
  well,
} from "../kit/index.mjs";

const [W, H] = [1280, 780];
const [CARD_W, CARD_H] = [340, 360];
/** The panel keeps clear of the counters that its coins fly to. */
const DROP = 84;

const onPanel = (type, name, x, y, w, h) => element(type, name, x, y - DROP, w, h);

const card = art(
  CARD_W,
  CARD_H,
  panel(CARD_W, CARD_H, { radius: 32, border: 4, fill: vertical(palette.orchid, palette.purple, palette.violet) }).svg,
  group(
    clippedTo(box(CARD_W, CARD_H, 8, 32, "#000")),
    at(170, 140, rays(440), { opacity: 0.55 }),
    at(170, 140, glow(280), { opacity: 0.6 }),
  ),
  at(170, 306, well(CARD_W - 36, 72)),
);

const ribbonHalf = art(90, 54, path("M0 2H90V52H0L18 27Z", vertical(tones.blue.light, tones.blue.base)));

export default [
  layout("WelcomeReward", [
    onPanel("Rect", "bg", 0, 0, W, H),
    onPanel("Rect", "Common/header", ...titleSpot(H)),
    onPanel("Label", "title", ...titleSpot(H)),
    onPanel("Label", "msg", 0, 252, 780, 140),
    [-1, 1].map((side) => onPanel("Rect", "coinStack6", side * 510, 250)),
    onPanel("Rect", "Common/Inner_Layer", 0, -32, W - 140, CARD_H + 50),
    onPanel("Rect", "cellSize", 0, -32, CARD_W, CARD_H),
    onPanel("Button2", "btn_green", 0, -308, 340, 108),
  ]),

  layout("WelcomeReward/WelcomeRewardCell", [
    element("Rect", "Report_Base"),
    element("Rect", "coinStack", 0, 36),
    element("Rect", "Report_Ribbon", -70, -58, 140, 54),
    element("Rect", "Report_Ribbon_flipX", 70, -58, 140, 54),
    element("Rect", "Fb", -56, -58),
    element("Label", "fbLogin", 26, -58, 130, 50),
    element("Label", "prize", 0, -126, CARD_W - 60, 64),
    element("Rect", "tick", 0, 36),
  ]),

  sheet("WelcomeReward/WelcomeReward.plist", {
    Report_Base: card,
    Report_Ribbon: ribbonHalf,
    Fb: glyph("facebook-logo-fill", 46),
    tick: stack(badge(120, tones.green), glyph("check-bold", 72)),
    coinStack6: coinPile(6, 130),
  }),

  texts({
    "Welcome Reward": "स्वागत इनाम",
    "Best of luck on your journey to become the ultimate Tarlowin": "टारलो का उस्ताद बनने के सफ़र के लिए आपको शुभकामनाएँ",
    Collect: "इकट्ठा करें",
    Login: "लॉगिन",
    " coins": " सिक्के",
    " cash": " कैश",
  }),
];
