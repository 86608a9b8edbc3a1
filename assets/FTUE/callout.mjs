import { bubble, sheet } from "../kit/index.mjs";

// A nine-slice, so the tail stays within the lower left third.
export default [
  sheet("FTUE/FTUE_UI.plist", { ftue_callout: bubble(180, 180, { tail: "left", along: 0.76 }) }, "FTUE_UI"),
];
