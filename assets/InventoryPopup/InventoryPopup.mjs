// The inventory, its panels and cells, and the two popups that show one item.
import { fullScreenChrome } from "../IAPPopup/parts.mjs";
import {
  anchored,
  art,
  at,
  badge,
  blurred,
  box,
  closeSpot,
  element,
  emoji,
  glow,
  glyph,
  goldLeaf,
  horizontal,
  layout,
  palette,
  panel,
  plate,
  range,
  rays,
  rect,
  shadowed,
  sheet,
  stack,
  stroked,
  texts,
  titleSpot,
  tones,
  vertical,
  well,
} from "../kit/index.mjs";

const PANEL = { x: 172, y: -22, w: 1480, h: 830 };
const STRIP = { w: PANEL.w - 40, h: PANEL.h - 36 };
const CELL = { w: 410, h: 382 };
const BOX = { w: 386, h: 362 };
const TAB = { x: -752, top: 326, pitch: 132 };
const ACTION_Y = -128;

const tabs = range(4, 1).map((number) => {
  const y = TAB.top - (number - 1) * TAB.pitch;
  return [element("Tab", `tab${number}`, TAB.x, y, 320, 116), element("Label", `tabTitle${number}`, TAB.x, y)];
});

/** The cells fade into the panel at both ends of the strip. */
const sideGlows = ["sideGlow", "sideGlow2"].map((name, i) =>
  element("Rect", name, PANEL.x + (i ? 1 : -1) * (STRIP.w / 2 - 2), PANEL.y, 18, STRIP.h - 30),
);

// The preview stands on the toast that names a locked item's pack: that toast's top rises to 400 above the
// screen's bottom edge, whatever the screen's shape. On the shortest screens (1080 points) its slimmer plaque then
// stops just under the display's counters, with the card at full size between plaque and rim.
const PREVIEW = { w: 860, h: 524, bottom: 406, plaque: [560, 92] };

const itemPopup = (w, h, iconY, burst) => [
  element("Rect", "bg", 0, 0, w, h),
  element("ScBo", "InventoryPopup/burst", 0, iconY, burst, burst),
  element("Rect", "icon", 0, iconY),
  element("Button2", "Common/btn_close", ...closeSpot(w, h)),
];

export default [
  layout("InventoryPopup/Inventory", [
    fullScreenChrome,
    element("Rect", "InventoryPopup/Inner_Layer", TAB.x, -180, 320, 330),
    element("Bo", "InventoryPopup/backpack", TAB.x, -180),
    tabs,
    element("Rect", "panel", PANEL.x, PANEL.y, PANEL.w, PANEL.h),
    sideGlows,
    element("Button2", "okay", TAB.x, -410, 320, 108),
  ]),

  layout("InventoryPopup/InventoryPanel", [
    element("Rect", "InventoryPopup/Scroll_Base", 0, 0, PANEL.w, PANEL.h),
    element("Rect", "scrollview", 0, 0, STRIP.w, STRIP.h),
    // It counts inside the strip.
    element("Rect", "panelCell", (CELL.w - PANEL.w) / 2 + 16, CELL.h / 2 - 12, CELL.w, CELL.h),
  ]),

  layout("InventoryPopup/InventoryCell", [
    element("Button2", "IAPPopup/Store_Box"),
    element("Rect", "Inner_Layer", 0, 20, BOX.w - 36, 200),
    element("ScBo", "burst", 0, 20, 260, 200),
    element("Rect", "icon", 0, 20, 176, 176),
    element("Label", "name", 0, 148, BOX.w - 40, 48),
    element("Rect", "Store_Box1_Selected"),
    element("Rect", "Lock", 132, 78, 66, 66),
    element("Rect", "headerTitle", 0, ACTION_Y, 300, 68),
    ["inUse", "level"].map((name) => element("Label", name, 0, ACTION_Y, 270, 60)),
    ["okay", "watch_ad", "purchase"].map((name) => element("Button2", name, 0, ACTION_Y - 2, 270, 82)),
  ]),

  layout(
    "InventoryPopup/InventoryPreview",
    anchored(
      "bottom",
      [
        itemPopup(PREVIEW.w, PREVIEW.h, -12, 500),
        element("SBo", "Common/header", 0, PREVIEW.h / 2 + 6, ...PREVIEW.plaque),
        element("Label", "title", 0, PREVIEW.h / 2 + 6),
      ]
        .flat(Infinity)
        .map((each) => ({ ...each, y: each.y + PREVIEW.bottom + PREVIEW.h / 2 })),
    ),
  ),

  layout("InventoryPopup/InventoryPurchased", [
    itemPopup(1100, 800, 140, 470),
    element("SBo", "Common/header", ...titleSpot(800), 780, 112),
    element("Label", "title", ...titleSpot(800)),
    element("Label", "inventoryName", 0, -82, 900, 70),
    element("Label", "msg", 0, -164, 980, 53),
    element("Button2", "okBtn", 0, -290, 320, 108),
  ]),

  sheet("InventoryPopup/InventoryPopup.plist", {
    Scroll_Base: panel(240, 240, { fill: vertical(palette.violet, palette.plum) }),
    Inner_Layer: well(120, 120, { radius: 24, fill: "#12062c99" }),
    Store_Box1_Selected: art(
      CELL.w,
      CELL.h + 4,
      at(
        CELL.w / 2,
        CELL.h / 2 + 2,
        art(
          BOX.w,
          BOX.h,
          box(BOX.w, BOX.h, 0, 30, "none", { ...stroked(palette.amber, 9), ...blurred(4) }),
          box(BOX.w, BOX.h, 1, 30, "none", stroked(goldLeaf, 7)),
        ),
      ),
    ),
    // The cell shows it upside down.
    headerTitle: panel(150, 68, { radius: 20, border: 3, fill: vertical("#8a1260", tones.pink.base) }),
    Lock: stack(badge(66, tones.dark, palette.gold), glyph("lock-fill", 36, palette.gold)),
    Watch_Video: stack(badge(80, tones.violet), glyph("play-fill", 40)),
    Red_Circle: badge(36),
    burst: stack(rays(520, palette.lilac), glow(400, palette.lilac)),
    backpack: art(
      300,
      300,
      at(150, 150, glow(300, palette.lilac)),
      at(150, 150, emoji("backpack", 210), shadowed(6, 5)),
    ),
  }),

  sheet("IAPPopup/IAPPopup.plist", {
    Store_Box: plate(BOX.w, BOX.h, { radius: 30 }),
    sideGlow: art(18, 240, rect(0, 0, 18, 240, 9, horizontal("#8353e000", "#8353e0b0", "#8353e000"))),
  }),

  texts({
    "Card Backs": "कार्ड बैक",
    Frames: "फ़्रेम",
    Avatars: "अवतार",
    Emojis: "इमोजी",
    Use: "इस्तेमाल करें",
    "In Use": "इस्तेमाल में",
    "Watch Ad": "विज्ञापन देखें",
    "First Timer": "पहली खरीद",
    "PURCHASED SUCCESSFUL!": "खरीद सफल रही!",
    "Item can be unlocked by purchasing smallPack": [
      // Broken by hand, so that neither line runs into the toast's rim.
      "Item can be unlocked by purchasing\nthe Special Pack",
      "यह चीज़ स्पेशल पैक खरीदने पर मिलती है",
    ],
    "You can now use this card back during gameplay.": "अब आप खेल में यह कार्ड बैक इस्तेमाल कर सकते हैं।",
    "You can now use this frame for your profile.": "अब आप अपनी प्रोफ़ाइल पर यह फ़्रेम लगा सकते हैं।",
    "You can now use this avatar for your profile.": "अब आप अपनी प्रोफ़ाइल पर यह अवतार लगा सकते हैं।",
    "You can now express yourself using these in the game.": "अब आप खेल में इनसे अपने मन की बात कह सकते हैं।",
  }),

  // The items' names.
  // prettier-ignore
  texts({
    Arjun: "अर्जुन", Priya: "प्रिया", Veer: "वीर", Maya: "माया", Kabir: "कबीर", Zara: "ज़ारा", Dada: "दादा", Ruby: "रूबी",
    Detective: "जासूस", Princess: "राजकुमारी", Prince: "राजकुमार", Tiger: "बाघ", Panda: "पांडा", Astronaut: "अंतरिक्ष यात्री",
    Gold: "सोना", Silver: "चाँदी", "Poker Chip": "पोकर चिप", Laurel: "विजय माला", Blossom: "बहार", "Four Suits": "चार रंग",
    Rainbow: "इंद्रधनुष", Frost: "बर्फ़", Blaze: "ज्वाला", Showtime: "शोटाइम", Jewels: "रत्न", Royal: "शाही",
    Peacock: "मोर", Midnight: "आधी रात", Onyx: "गोमेद",
  }),
];
