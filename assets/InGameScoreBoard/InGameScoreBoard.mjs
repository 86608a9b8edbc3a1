// The board is only 148 points high, so the four places stand in two columns under the round.
import {
  badge,
  element,
  layout,
  lettering,
  art,
  palette,
  panel,
  plate,
  range,
  sheet,
  tones,
  well,
} from "../kit/index.mjs";

const PLACE_TONES = [tones.yellow, tones.grey, tones.red, tones.violet];

const placeMark = (place) => art(34, 34, badge(34, PLACE_TONES[place]).svg, lettering(17, 17, place + 1, 24, "#fff"));

function standing(place) {
  const [x, y] = [place < 2 ? -146 : 146, place % 2 ? -43 : 1];
  return [
    element("Rect", `base_${place}`, x, y, 286, 42),
    element("Bo", `place_${place}`, x - 121, y),
    element("Label", `name_${place}`, x - 18, y, 160, 40),
    element("Label", `score_${place}`, x + 100, y),
  ];
}

export default [
  layout("InGameScoreBoard", [
    element("Rect", "Base_Border", 0, 0, 600, 148),
    element("Rect", "Sub_Header", 0, 46, 578, 40),
    element("Label", "round", 0, 46),
    range(4).map(standing),
  ]),

  sheet("InGameScoreBoard/InGameScoreBoard.plist", {
    Base_Border: panel(90, 90, { radius: 24, border: 3, fill: palette.violet }),
    Sub_Header: plate(54, 48, { radius: 15 }),
    base: well(48, 48, { radius: 14 }),
    ...Object.fromEntries(range(4).map((place) => [`place_${place}`, placeMark(place)])),
  }),
];
