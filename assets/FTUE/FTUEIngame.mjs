// The dealer's two speech bubbles at a table: what she says on her right, the hint for a first bid on her left.
// The rest is the tutorial's alone.
import { anchored, element, layout, texts } from "../kit/index.mjs";

const speech = [480, 404, 760, 244];
const bidHint = [-440, 410, 640, 180];

export default [
  layout("FTUE/FTUEIngame", [
    element("Rect", "maskRect", 0, 390),
    element("Rect", "ftue_callout", ...speech),
    element("Rect", "msgText", speech[0] + 8, ...speech.slice(1)),
    element("Rect", "ftue_callout_1", ...bidHint),
    element("Rect", "msgText_1", bidHint[0] - 8, ...bidHint.slice(1)),
    element("Rect", "cardOrder", 0, -140),
    element("Rect", "hand"),
    element("Button2", "btn_next", 690, -290, 270, 112),
    anchored("topLeft", element("Button2", "btn_skip", 370, -86)),
  ]),

  texts({
    "Look at your cards and bid the number of cards you think you can win.":
      "अपने पत्ते देखें और उतनी बोली लगाएँ जितने हाथ आप जीत सकते हैं।",
  }),
];
