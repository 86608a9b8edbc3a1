import { layout } from "../kit/index.mjs";
import { handSpot, tableButtons, tableRoom, tableSeats } from "../kit/table.mjs";

export default [layout("Offline/OfflineGamePlay", [tableRoom, tableSeats, handSpot, tableButtons])];
