// The scores after a round, at both tables; each takes the elements that it knows. The online table raises all of it
// by 100 between rounds, and lays the heads-up display over it at the end.
import {
  ace,
  anchored,
  art,
  at,
  badge,
  circle,
  closeSpot,
  coinPile,
  element,
  emoji,
  glow,
  glyph,
  iconButton,
  layout,
  lettering,
  palette,
  path,
  plate,
  range,
  rays,
  shadowed,
  sheet,
  sparkle,
  stack,
  stroked,
  texts,
  tones,
  vertical,
  well,
} from "../kit/index.mjs";

const [W, H] = [1360, 712];
const TOP = 340;
const COLUMN = 230;
const HEADS_X = -468;
const [FIRST_ROW_Y, ROW_STEP, TOTALS_Y] = [10, 56, -282];
const [TABLE_Y, TABLE_H] = [-32, 604];
const BUTTONS_Y = -448;

const columnX = (place) => -178 + place * COLUMN;
const rowY = (round) => FIRST_ROW_Y - (round - 1) * ROW_STEP;

const columnHead = (place) => [
  element("Profile", `avatar_${place + 1}`, columnX(place), 156, 92, 92),
  element("Label", `playerName_${place}`, columnX(place), 66, COLUMN - 20, 38),
  element("Label", `winner_${place + 1}`, columnX(place), 240),
  element("Rect", `badge_${place + 1}`, columnX(place) + 72, 134),
  element("Rect", `status${place + 1}`, columnX(place) - 66, 118),
];

const row = (round) => [
  element("Label", `rowHead_${round}`, HEADS_X, rowY(round)),
  range(4).map((place) => element("Label", `score_${round}_${place}`, columnX(place), rowY(round))),
];

const SILVER = { light: "#ffffff", base: "#aab2cc", lip: "#565e7e" };
const BRONZE = { light: "#ffc692", base: "#c9702e", lip: "#6e3510" };

const medal = (text, tone, fontSize = 92) =>
  art(
    160,
    200,
    path(
      "M44 110L20 186L52 176L68 198L86 124ZM116 110L140 186L108 176L92 198L74 124Z",
      tones.red.base,
      stroked(tones.red.lip, 4),
    ),
    circle(80, 78, 72, vertical(tone.light, tone.base), stroked(tone.lip, 6)),
    circle(80, 78, 56, vertical(tone.base, tone.light), stroked(`${tone.lip}80`, 3)),
    lettering(80, 78, text, fontSize, "#fff", stroked(tone.lip, 12)),
  );

const MEDAL_TONES = [tones.yellow, SILVER, BRONZE, tones.violet, tones.teal];
export const placeMedal = (place) => medal(place, MEDAL_TONES[place - 1]);
const answer = (tone, icon) => stack(badge(52, tone), glyph(icon, 30));

const spoils = art(
  1100,
  260,
  at(550, 170, glow(500, palette.amber), { scaleX: 2, scaleY: 0.36, opacity: 0.6 }),
  at(550, 130, rays(260), { scaleX: 1.6 }),
  [-1, 1].map((side) => [
    at(550 + side * 370, 186, coinPile(2, 150), { scaleX: side }),
    at(550 + side * 210, 164, coinPile(5, 200), { scaleX: side }),
    at(550 + side * 330, 74, sparkle(34)),
    at(550 + side * 470, 140, sparkle(22)),
  ]),
  [3, 2, 1, 0].map((house, i) =>
    at(550 + (i - 1.5) * 50, 134 + Math.abs(i - 1.5) * 12, ace(house, 116), { rotate: (i - 1.5) * 15, ...shadowed() }),
  ),
);

export default [
  layout("RoundOver", [
    anchored("top", element("Rect", "hud", 0, -75, 1920, 150)),
    element("Rect", "bg", 0, TOP - H / 2, W, H),
    element("Rect", "spoils", 0, -256),
    element("Rect", "Inner_Layer", 0, TABLE_Y, W - 76, TABLE_H),
    range(5, 1).map((round) => element("Rect", `Inner_Rows${round}`, 0, rowY(round), W - 110, 50)),
    element("Rect", "Inner_Rows6", 0, TOTALS_Y, W - 110, 62),
    element("Rect", "Selection", columnX(0), TABLE_Y, COLUMN - 4, TABLE_H - 12),
    element("Rect", "Green_Base", 0, FIRST_ROW_Y, W - 100, 60),
    element("Rect", "header", 0, TOP),
    element("Rect", "Ribbon", 0, TOP),
    element("Label", "title", 0, TOP + 15),
    element("Rect", "logo", HEADS_X, 164),
    range(5, 1).map(row),
    element("Label", "rowTotal", HEADS_X, TOTALS_Y),
    range(4).map((place) => element("Label", `score_total_${place}`, columnX(place), TOTALS_Y)),
    range(4).map(columnHead),
    element("Rect", "Crown", columnX(0) - 62, 198),
    element("Label", "time", 0, TOP - H - 44),
    element("Button2", "btn_close", closeSpot(W, H)[0], TOP - 22),
    element("Button2", "btn_home", -180, BUTTONS_Y, 280, 91),
    element("Button2", "btn_rematch", 180, BUTTONS_Y, 280, 91),
    element("Rect", "Rematch", 180, BUTTONS_Y),
    element("Button2", "btn_chat", -590, BUTTONS_Y),
    element("Button2", "btn_share", 590, BUTTONS_Y),
    // Between the display's profile and its counters.
    anchored("top", element("Rect", "arenaNotification", -196, -68)),
  ]),

  sheet("RoundOver/RoundOver.plist", {
    Inner_Layer: well(120, 120, { radius: 28 }),
    Selection: plate(90, 90, { radius: 24, fill: "#8353e060", edge: "#c9b3ff90" }),
    Crown: art(84, 84, at(42, 42, emoji("crown", 66), { rotate: -40 })),
    ...Object.fromEntries(range(4, 1).map((place) => [`badge_${place}`, placeMedal(place)])),
    spoils,
    Tie: medal("TIE", tones.blue, 62),
    btn_close: iconButton(92, tones.red, "x-bold"),
    btn_chat: iconButton(104, tones.violet, "chat-circle-dots-fill"),
    btn_share: iconButton(104, tones.blue, "share-network-fill"),
    res_que: answer(tones.grey, "question-mark-bold"),
    res_tick: answer(tones.green, "check-bold"),
    req_cross: answer(tones.red, "x-bold"),
  }),

  texts({
    RESULT: "नतीजा",
    "You Won": "आप जीत गए",
    Total: "कुल",
    Home: "होम",
    "1st": "पहला",
    "2nd": "दूसरा",
    "3rd": "तीसरा",
    "4th": "चौथा",
    "Next round starts in %ds ...": "अगला राउंड %d सेकंड में ...",
    ...Object.fromEntries(
      range(5, 1).flatMap((n) => [
        [`Round ${n}`, `राउंड ${n}`],
        [`Round - ${n}`, `राउंड - ${n}`],
      ]),
    ),
  }),
];
