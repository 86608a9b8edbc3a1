import {
  button,
  cash,
  closeSpot,
  coin,
  element,
  glow,
  layout,
  palette,
  panelWithTitle,
  sheet,
  texts,
  tones,
} from "../kit/index.mjs";

const [W, H] = [900, 940];
const CELL = [220, 210];
const [BALANCES_Y, LIST_Y, PRICE_Y] = [348, -66, -68];

const balance = (name, x) => [
  element("SBo", "Common/Oval_Bg", x, BALANCES_Y, 280, 62),
  element("Bo", name, x - 104, BALANCES_Y),
  element("Label", name, x + 32, BALANCES_Y, 190, 56),
];

export default [
  layout("GiftPopup", [
    panelWithTitle("bg", W, H),
    balance("coins", -160),
    balance("cash", 160),
    element("SBo", "Common/Inner_Layer", 0, LIST_Y, 820, 724),
    element("Rect", "scrollArea", 0, LIST_Y, 820, 692),
    element("Rect", "cellSize", 0, 0, ...CELL),
    element("Button2", "Common/btn_close", ...closeSpot(W, H)),
  ]),

  layout("GiftCell", [
    element("Rect", "bg", 0, 0, ...CELL),
    element("Bo", "Glow", 0, 32),
    element("Rect", "gift", 0, 32),
    element("Button2", "Gift_Base", 0, PRICE_Y),
    element("Rect", "coinStack1", -36, PRICE_Y + 3, 38, 38),
    element("Rect", "cash", -28, PRICE_Y + 3, 54, 38),
    element("Label", "gameName", 46, PRICE_Y + 3, 86, 48),
  ]),

  sheet("GiftPopup/GiftPopup.plist", {
    Gift_Base: button(184, 60, { ...tones.green, light: "#4cc232", base: "#238f22" }),
    Glow: glow(150, palette.lilac),
    coins: coin(52),
    cash: cash(64),
  }),

  texts({
    GIFTS: "उपहार",
    "You do not have enough cash!": "आपके पास पर्याप्त कैश नहीं है!",
    "You do not have enough coins!": "आपके पास पर्याप्त सिक्के नहीं हैं!",
  }),
];
