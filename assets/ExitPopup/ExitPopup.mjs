// At full height, with room for the banner between the title and the message; without one the popup closes that gap.
import { element, layout, texts, titleSpot } from "../kit/index.mjs";

const [W, H] = [1200, 960];
const PANEL_Y = -14;
const TITLE_Y = PANEL_Y + titleSpot(H)[1];
const MESSAGE_Y = -274;

export default [
  layout("ExitPopup", [
    element("Rect", "bgTest", 0, PANEL_Y, W, H),
    element("Rect", "Common/Inner_Layer", 0, 30, W - 110, 748),
    element("Rect", "header", 0, TITLE_Y),
    element("Label", "title", 0, TITLE_Y),
    element("Label", "msg", 0, MESSAGE_Y, W - 180, 0),
    element("Label", "msgToLobby", -60, MESSAGE_Y, 880, 50),
    element("Rect", "coinStack3", 460, MESSAGE_Y + 28),
    ["exit", "exitToLobby"].map((name) => element("Button2", name, -200, -414, 330, 104)),
    element("Button2", "Resume", 200, -414, 330, 104),
  ]),

  texts({
    "EXIT GAME": "गेम बंद करें",
    "EXIT TO LOBBY": "लॉबी में जाएँ",
    "Do you want to exit the game?": "क्या आप गेम बंद करना चाहते हैं?",
    "If you quit, you will lose this game and ": "छोड़ने पर आप यह गेम हारेंगे और खो देंगे ",
    "If you quit, you will lose this game.": "छोड़ने पर आप यह गेम हार जाएँगे।",
    Exit: "बाहर जाएँ",
  }),
];
