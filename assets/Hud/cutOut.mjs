// The holes that a reward popup's dimming leaves over the counters. Only their outline counts.
import { art, box, sheet } from "../kit/index.mjs";

const [W, H] = [338, 92];
const hole = art(W, H, box(W, H, 0, H / 2, "#000"));

export default [sheet("Hud/Hud.plist", { hudCut: hole, hudCutCash: hole })];
