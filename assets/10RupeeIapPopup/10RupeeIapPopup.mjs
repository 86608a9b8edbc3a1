// The special pack. The dealer leans on the panel's top edge.
import { goldWords } from "../IAPPopup/parts.mjs";
import {
  anchored,
  art,
  at,
  blurred,
  bubble,
  closeSpot,
  coinPile,
  element,
  glow,
  layout,
  palette,
  panel,
  plate,
  rays,
  rect,
  ribbon,
  sheet,
  texts,
  tones,
  vertical,
} from "../kit/index.mjs";

const [W, H, Y] = [1480, 660, -140];
const TOP = Y + H / 2;
const [ITEM_Y, PITCH] = [-150, 276];
// The thanks take the bottom third, where the price button stood.
const THANKS = [0, -390];

const item = (place, name, picture = element("Rect", name)) => [
  element("Bo", "itemBase", place * PITCH, ITEM_Y),
  { ...picture, x: place * PITCH, y: ITEM_Y + 36 },
  element("Label", name, place * PITCH, ITEM_Y - 108, 232, 64),
];

export default [
  layout("10RupeeIapPopup", [
    // Night behind the rays and the title, from under the display down: the lobby's logo stands there.
    anchored("top", element("ScBo", "titleShade", 100, -334, 1400, 480)),
    element("Rect", "Glow", 0, 60, 1700, 1700),
    element("SBo", "offerBase", 0, Y, W, H),
    element("Rect", "dealer", -540, TOP - 26),
    element("Bo", "title", 0, TOP + 4),
    element("Bo", "chance", 0, 70),
    element("Label", "onlyOneChance", 0, 78, 440, 62),
    item(-2, "avatar_1"),
    item(-1, "frame"),
    item(0, "coins", element("Bo", "coins")),
    item(1, "card"),
    item(2, "avatar_2"),
    element("Button2", "purchase", 0, -386, 360, 110),
    element("Button2", "Common/btn_close", closeSpot(W, H)[0], Y + closeSpot(W, H)[1]),
    element("Rect", "10RupeeIapPopup/ftue_callout", ...THANKS, 760, 128),
    element("Label", "successMsg", THANKS[0] + 10, THANKS[1] - 4, 680, 104),
  ]),

  sheet("10RupeeIapPopup/10RupeeIapPopup.plist", {
    titleShade: art(700, 240, rect(40, 14, 620, 212, 100, `${palette.night}ee`, blurred(16))),
    Glow: rays(640, palette.amber, 16),
    // The tutorial's speech bubble without its tail: the dealer stands far above the thanks.
    ftue_callout: bubble(180, 180, { tail: "none" }),
    offerBase: panel(240, 240, { fill: vertical("#8f1f78", "#4d1878", "#2a0f5c") }),
    title: goldWords(860, ["SPECIAL PACK"], 108),
    title_hi: goldWords(860, ["स्पेशल पैक"], 108),
    chance: ribbon(640, 90, { light: "#fffbe0", base: tones.yellow.light, lip: palette.bronze }),
    itemBase: art(256, 310, plate(256, 310, { radius: 28 }).svg, at(128, 120, glow(240, palette.lilac))),
    coins: coinPile(4, 220),
  }),

  texts({
    "Only one chance": "सिर्फ़ एक मौका",
    " Coins": " सिक्के",
    "Thank You for the purchase!": "खरीदने के लिए आपका धन्यवाद!",
    "These items are added to your inventory": "ये चीज़ें आपकी इन्वेंटरी में जुड़ गई हैं",
  }),
];
