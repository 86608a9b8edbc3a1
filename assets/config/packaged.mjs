// The copy of the configuration that the game starts with, and the texts and pictures that it names.
import {
  art,
  at,
  box,
  button,
  clippedTo,
  emoji,
  file,
  flag,
  group,
  image,
  shadowed,
  sheet,
  stroked,
  texts,
  tones,
} from "../kit/index.mjs";
import { countries, countryTexts } from "./countries.mjs";
import { configuration } from "./index.mjs";
import { chatPresets, moreGames, moreGamesTexts, resultChatPresets, supportTopics } from "./words.mjs";

const [FLAG_W, FLAG_H] = [56, 42];
const roundedFlag = (code) =>
  art(
    FLAG_W,
    FLAG_H,
    group(clippedTo(box(FLAG_W, FLAG_H, 1, 7, "#000")), flag(code, FLAG_W).svg),
    box(FLAG_W, FLAG_H, 1, 7, "none", stroked("#ffffffb0", 1.5)),
  );

const ICON = 160;
const GAME_ICONS = {
  dice: ["game-die", tones.red],
  patience: ["joker", tones.green],
  chess: ["chess-pawn", tones.yellow],
  pool: ["pool-8-ball", tones.blue],
};
const gameIcon = (picture, tone) =>
  art(
    ICON,
    ICON,
    button(ICON, ICON, tone, { radius: 34 }).svg,
    at(ICON / 2, ICON * 0.45, emoji(picture, 108), shadowed()),
  );

export default [
  file("res/ConfigConstant", JSON.stringify(configuration)),
  [chatPresets, resultChatPresets, supportTopics, moreGamesTexts, countryTexts].map((translations) =>
    texts(translations),
  ),
  sheet("CountryList/CountryList.plist", Object.fromEntries(countries.map(({ code }) => [code, roundedFlag(code)]))),
  moreGames.map((game) => image(`res/MoreGamesIcon/${game.gID}.png`, gameIcon(...GAME_ICONS[game.gID]))),
];
