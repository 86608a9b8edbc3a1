// The history and the prizes, which share their frame.
import { closeSpot, element, emptyPicture, layout, panelWithTitle, sheet, texts, well } from "../kit/index.mjs";
import { SHEET } from "./Leaderboard.mjs";

const [W, H] = [1260, 900];
const LIST_Y = -66;

const tab = (name, x) => [element("Tab", name, x, 334, 380, 82), element("Label", name, x, 334, 340, 70)];

const frame = [
  panelWithTitle("bg", W, H),
  element("Button2", "Common/btn_close", ...closeSpot(W, H)),
  tab("tab1", -200),
  tab("tab2", 200),
  element("Rect", "Leaderboard/Scroll_Base", 0, LIST_Y, 1165, 696),
  element("Rect", "scrollView", 10, LIST_Y, 1125, 668),
];

export default [
  layout("Leaderboard/LeaderboardHistory", frame),
  layout("Leaderboard/LeaderboardHistoryDateCell", [
    element("Bo", "Common/Side_Faded", -440, 0),
    element("FxBo", "Common/Side_Faded", 440, 0),
    element("Label", "date", 0, 0, 680, 86),
  ]),

  layout("Leaderboard/LeaderboardPrize", [
    frame,
    element("Rect", "Leaderboard/noPrizes", 0, 110),
    element("Label", "msg", 0, -170, 900, 300),
  ]),
  layout("Leaderboard/LeaderboardPrizeCell", [
    element("SBo", "Common/rowBase", 0, 0, 1105, 126),
    element("Rect", "rank", -475, -2),
    element("Label", "msg", -65, 0, 700, 100),
    element("Button2", "claim", 420, -2, 220, 92),
    element("Rect", "Common/cash", 360, 0, 99, 72),
    element("Label", "coins", 485, 0, 130, 80),
  ]),

  sheet(SHEET, { Scroll_Base: well(120, 120, { radius: 28 }), noPrizes: emptyPicture("trophy", 200) }),

  texts({
    "Leaderboard History": "लीडरबोर्ड इतिहास",
    "Leaderboard Prize": "लीडरबोर्ड पुरस्कार",
    "5th": "पाँचवाँ",
    "Position - %s": "स्थान - %s",
    "Prizes Won": "जीते पुरस्कार",
    "Prizes Claimed": "लिए गए पुरस्कार",
    "You have not won any prizes yet\n\nYour prizes will appear if you finish in the top five of the Leaderboard.":
      "आपने अभी तक कोई पुरस्कार नहीं जीता\n\nलीडरबोर्ड के पहले पाँच में आने पर आपके पुरस्कार यहाँ दिखेंगे।",
    "You have not claimed any prizes yet.": "आपने अभी तक कोई पुरस्कार नहीं लिया है।",
  }),
];
