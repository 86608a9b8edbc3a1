// The online table: the shared room, and the groups that come and go with the phases of a game.
import { anchored, element, layout, texts } from "../kit/index.mjs";
import { handSpot, tableButtons, tableRoom, tableSeats } from "../kit/table.mjs";
import { remainingCardsButton } from "../RemainingCards/RemainingCards.mjs";

const search = [
  element("Rect", "match_making_base", 0, -30, 660, 190),
  element("Rect", "Loading", -236, -30),
  element("Label", "pleaseWait", 56, -30, 470, 150),
  anchored("topLeft", element("Button2", "btn_back", 84, -86)),
];

const pot = [
  element("Rect", "Oval_Bg2", 0, -40, 370, 124),
  element("Rect", "potCoin", -118, -40),
  element("Label", "potAmount", 46, -17, 230, 48),
  element("Label", "potCount", 46, -63, 230, 48),
];

const autoPlayPanel = [-176, -82, 296, 84];
const autoPlay = anchored(
  "topRight",
  element("Rect", "Oval_Bg1", ...autoPlayPanel),
  element("Label", "autoPlay", -240, -82, 134, 44),
  element("Button2", "autoPlay", -104, -82),
  element("Button2", "autoPlayCover", ...autoPlayPanel),
  element("Rect", "Oval_Bg3", ...autoPlayPanel),
  element("Rect", "Loading2", -176, -82),
);

export default [
  layout("GameplayScene", [
    tableRoom,
    element("Rect", "dealer"),
    tableSeats,
    handSpot,
    tableButtons,
    remainingCardsButton,
    search,
    pot,
    autoPlay,
  ]),

  texts({
    "Looking for Players Please Wait": "खिलाड़ी खोजे जा रहे हैं, कृपया रुकें",
    Welcome: "स्वागत है",
    "Pot Amount": "कुल दाँव",
    "GAME START": "खेल शुरू",
    "ROUND %d\nSTART": "राउंड %d\nशुरू",
    "I bid %d": "मेरी बोली %d",
    "Time : 10": "समय : 10",
    "Auto Play": "ऑटो प्ले",
    "You can't switch autoplay during your turn.": "अपनी बारी में आप ऑटो प्ले नहीं बदल सकते।",
    "YOU WON": "आप जीत गए",
    "OPPONENT WON": "प्रतिद्वंद्वी जीत गया",
    "%s has won the game!": "%s ने खेल जीत लिया!",
    "The game is tied between %s and %s": "%s और %s के बीच खेल बराबर रहा",
    "1st Place": "पहला स्थान",
    "2nd Place": "दूसरा स्थान",
    "3rd Place": "तीसरा स्थान",
    "Something went wrong!": "कुछ गड़बड़ हो गई!",
    "You do not have enough coins/cash!": "आपके पास पर्याप्त सिक्के या कैश नहीं हैं!",
  }),
];
