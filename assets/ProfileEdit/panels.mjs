// What the profile editor's tabs show: the statistics, and the grid of avatars or frames.
import {
  art,
  at,
  badge,
  box,
  element,
  emoji,
  glow,
  glyph,
  goldLeaf,
  layout,
  lettering,
  metals,
  plate,
  range,
  rays,
  sheet,
  stack,
  stroked,
  texts,
  tones,
  well,
} from "../kit/index.mjs";
import { PANEL } from "./ProfileEdit.mjs";

const [W, H] = PANEL;
const CELL = [248, 222];
const FACE = [236, 212];

const STATISTICS = {
  totalWin: "money-bag",
  classicWon: "crown",
  quickWon: "high-voltage",
  winStreak: "fire",
  bidsMet: "bullseye",
};

const statisticRows = Object.keys(STATISTICS).map((name, row) => {
  const y = 240 - row * 76;
  return [
    element("SBo", "Common/rowBase", -110, y, 784, 68),
    element("Bo", name, -462, y),
    element("Label", name, -200, y, 450, 60),
    element("Label", `${name}Count`, 156, y, 236, 60),
  ];
});

const finishes = range(5, 1).map((place) => {
  const x = (place - 3) * 202;
  return [
    element("SBo", "Common/rowBase", x, -232, 192, 88),
    element("Bo", `Leaderboard/finish_${place}`, x - 46, -232),
    element("Label", `leaderboard_${place}`, x + 40, -232, 100, 60),
  ];
});

const medals = [metals.gold, metals.silver, metals.bronze, tones.blue, tones.teal].map((tone, i) => [
  `finish_${i + 1}`,
  art(68, 68, badge(68, tone, tone.lip).svg, lettering(34, 33, `${i + 1}`, 42, "#fff", stroked(tone.lip, 7))),
]);

const selection = art(
  ...CELL,
  at(CELL[0] / 2, CELL[1] / 2, art(...FACE, box(...FACE, 2, 28, "none", stroked(goldLeaf, 7)))),
  at(CELL[0] - 38, 36, stack(badge(52, tones.green), glyph("check-bold", 30))),
);

export default [
  layout("ProfilePanel", [
    element("Rect", "ProfileEdit/Scroll_Base", 0, 45, W, 500),
    element("Rect", "scrollArea", 0, 45, W - 20, 494),
    element("Rect", "cellSize", 138 - W / 2, 0, ...CELL),
    element("Rect", "selection"),
    element("Label", "inventoryMsg", -150, -252, 720, 84),
    element("Button2", "goToInventory", 380, -254, 280, 80),
  ]),

  layout("ProfileCell", [element("Button2", "ProfileEdit/Inner_Layer", 0, 0, ...FACE), element("Rect", "icon")]),

  layout("ProfilePanel/ProfileInfoPanel", [
    element("Rect", "Scroll_Base", 0, 0, W, H),
    statisticRows,
    element("Rect", "Avatar_Base", 398, 88, 208, 372),
    element("Bo", "deckHalo", 398, 134),
    element("Rect", "card", 398, 134),
    element("Label", "card", 398, -10, 186, 76),
    element("Label", "leaderboardfinish", 0, -146, 460, 60),
    element("Bo", "Common/Side_Faded", -330, -146),
    element("FxBo", "Common/Side_Faded", 330, -146),
    finishes,
  ]),

  sheet("ProfileEdit/ProfileEdit.plist", {
    Scroll_Base: well(120, 120, { radius: 28 }),
    Avatar_Base: plate(90, 90, { radius: 18 }),
    Inner_Layer: plate(120, 120, { radius: 26 }),
    Selection: selection,
    deckHalo: stack(rays(200), glow(190)),
    ...Object.fromEntries(Object.entries(STATISTICS).map(([name, picture]) => [name, emoji(picture, 48)])),
  }),
  sheet("Leaderboard/leaderboard.plist", Object.fromEntries(medals)),

  texts({
    "Total Winnings": "कुल जीत",
    "Classic Mode Games Won": "क्लासिक खेल जीते",
    "Quick Mode Games Won": "क्विक खेल जीते",
    "Best Win Streak": "लगातार सबसे ज़्यादा जीत",
    "Bids Met": "पूरी हुई बोलियाँ",
    "Leaderboard Finish": "लीडरबोर्ड में स्थान",
    "Go to Inventory": "इन्वेंटरी में जाएँ",
    "You can get more items from by purchasing them from the inventory.": "इन्वेंटरी से खरीदकर आप और चीज़ें पा सकते हैं।",
  }),
];
