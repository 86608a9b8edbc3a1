// What the dealer says in the tutorial. The table turns HEART, SPADE, A_GREEN and 2_RED into signs and coloured ranks.
import { texts } from "../kit/index.mjs";

/** A text that brings its own font is shown as it is, so the lessons fill their bubble. */
const sized = (size, ...languages) => languages.map((text) => `<font size='${size}'>${text}</font>`);
const large = (...languages) => sized(42, ...languages);

const LESSONS = {
  WELCOME_DIALOG: [
    "shall I show you how to play Tarlow? It takes only a minute.",
    "क्या मैं आपको टारलो खेलना सिखाऊँ? बस एक मिनट लगेगा।",
  ],
  REVISIT_DIALOG: [
    "No problem! You can start the tutorial at any time from the settings.",
    "कोई बात नहीं! आप सेटिंग्स से कभी भी ट्यूटोरियल शुरू कर सकते हैं।",
  ],
  INGAME_WELCOME: ["Welcome to", "आपका स्वागत है"],
  INGAME_SWIPE: sized(
    35,
    "Follow the suit HEART that was led. Swipe or double tap a card to play it.",
    "चले गए रंग HEART का ही पत्ता चलें। पत्ते को ऊपर खींचें या दो बार टैप करें।",
  ),
  PLAYER_HAND_WIN: large(
    "The highest card of the suit that was led wins the hand.",
    "चले गए रंग का सबसे बड़ा पत्ता हाथ जीतता है।",
  ),
  // The coloured words and the red 2 bring the space before them.
  INGAME_CARD_WIN: large(
    "In every suit, A_GREEN is thehighest card and2_RED is thelowest.",
    "हर रंग में A_GREEN सबसे बड़ा और2_RED सबसे छोटा पत्ता है।",
  ),
  INGAME_THROW_TRUMP: large(
    "Out of the suit? Play a spade SPADE. Spades are trumps and beat every other suit.",
    "उस रंग का पत्ता नहीं है? हुकुम SPADE चलें। हुकुम तुरुप है और हर रंग को काटता है।",
  ),
  INGAME_BIGGEST_TRUMP: large(
    "The biggest trump wins. Play your ace of SPADE to take this hand!",
    "सबसे बड़ा तुरुप जीतता है। यह हाथ जीतने के लिए SPADE का इक्का चलें!",
  ),
  PLAYER_WON_HAND: large("Well done, the hand is yours!", "शाबाश, यह हाथ आपका हुआ!"),
  INGAME_SCORE_SUMMARY: large(
    "Win as many hands as you bid to score your bid. Fall short, and you lose it.",
    "बोली जितने हाथ जीतें तो उतने अंक मिलेंगे। कम जीते तो उतने अंक कटेंगे।",
  ),
  GAME_WIN_MESSAGE: large(
    "The highest score after the last round wins the game. Good luck!",
    "आखिरी राउंड के बाद सबसे ज़्यादा अंक वाला जीतता है। शुभकामनाएँ!",
  ),
};

export default [texts(LESSONS, "ftueDB.plist")];
