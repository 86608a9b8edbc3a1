import { closeSpot, element, jewel, layout, panelWithTitle, range, sheet, texts, tones } from "../kit/index.mjs";
import { SHEET } from "./Arena.mjs";

const [W, H] = [1720, 800];

function rule(number) {
  const y = 252 - (number - 1) * 108;
  return [
    element("SBo", "Common/Inner_Rows", 0, y, W - 120, 96),
    element("Rect", `Arena/arena_rule_blue_dot_${number}`, -750, y, 40, 40),
    element("Label", `msg_${number}`, 35, y, 1480, 76),
  ];
}

export default [
  layout("Arena/ArenaRulesPopup", [
    panelWithTitle("bg", W, H),
    element("Button2", "Common/btn_close", ...closeSpot(W, H)),
    range(6, 1).map(rule),
  ]),

  sheet(SHEET, { arena_rule_blue_dot: jewel(40, tones.blue) }),

  texts({
    "Arena Rules": "एरीना के नियम",
    "Collect crown points   -   by playing games": "गेम खेलकर ताज अंक   -   जमा करें",
    "Winning with higher ranks will give you higher points": "ऊँची रैंक से जीतने पर ज़्यादा अंक मिलेंगे",
    "Playing higher lobbies will give you higher points": "बड़ी लॉबी में खेलने पर ज़्यादा अंक मिलेंगे",
    "Classic mode gives you more points than Quick mode": "क्लासिक मोड में क्विक मोड से ज़्यादा अंक मिलते हैं",
    "Crowns will be unlocked upon collecting all the required points": "सभी ज़रूरी अंक जमा होने पर ताज खुलेंगे",
    "The latest crown you unlock will be shown along with your avatar in the game":
      "आपका सबसे नया ताज गेम में आपके अवतार के साथ दिखेगा",
  }),
];
