// The dealer's two speech bubbles at a table: what she says on her right, the hint for a first bid on her left.
import { element, layout, texts } from "../kit/index.mjs";

const speech = [480, 410, 760, 250];
const bidHint = [-440, 410, 640, 180];

export default [
  layout("FTUE/FTUEIngame", [
    element("Rect", "ftue_callout", ...speech),
    element("Rect", "msgText", speech[0] + 8, ...speech.slice(1)),
    element("Rect", "ftue_callout_1", ...bidHint),
    element("Rect", "msgText_1", bidHint[0] - 8, ...bidHint.slice(1)),
  ]),

  texts({
    "Look at your cards and bid the number of cards you think you can win.":
      "अपने पत्ते देखें और उतनी बोली लगाएँ जितने हाथ आप जीत सकते हैं।",
  }),
];
