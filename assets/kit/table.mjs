// Where the things that all card tables have lie, to list in their layouts.
import { anchored, element } from "../../tools/assets/resources.mjs";

/**
 * The room's size in points. At the scale of 1.18 it covers every screen from 4:3 (1920 × 1440 points) to 20:9 (2400 ×
 * 1080). Its picture is stored smaller, and the layout gives it the whole.
 */
export const ROOM = { w: 2048, h: 1224 };

export const tableRoom = [element("SBg", "gameBg", 0, 0, ROOM.w, ROOM.h), element("Rect", "table", 0, -106, 1720, 800)];

/** The seats' centres as the user sees them: their own at the lower left, then anticlockwise. */
export const SEAT_SPOTS = [
  [-722, -92],
  [722, -92],
  [660, 212],
  [-660, 212],
];

export const tableSeats = SEAT_SPOTS.map(([x, y], n) => element("Player", `playerInfo${n}`, x, y, 420, 200));

export const handSpot = anchored("bottom", element("Rect", "playerCards", 0, 72));

export const tableButtons = [
  anchored("topLeft", element("Button2", "btnMenu", 84, -86), element("Button2", "result", 206, -86)),
  anchored("bottomLeft", element("Button2", "btnChat", 84, 116), element("Label", "chatBtnLbl", 84, 36)),
  anchored("bottomRight", element("Button2", "btnSmiley", -84, 116), element("Label", "emojiBtnLbl", -84, 36)),
];
