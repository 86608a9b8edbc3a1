import { art, bubble, radial, rect, sheet } from "../kit/index.mjs";

// A nine-slice, so the tail stays within the lower left third.
const callout = bubble(180, 180, { tail: "left", along: 0.76 });

// It fills a square hole in the darkened screen, so its edge is exactly that dark.
const poolOfLight = art(230, 230, rect(0, 0, 230, 230, 0, radial([0.6, "#00000000"], [0.98, "#000000c8"])));

export default [sheet("FTUE/FTUE_UI.plist", { ftue_callout: callout, dealer_mask: poolOfLight }, "FTUE_UI")];
