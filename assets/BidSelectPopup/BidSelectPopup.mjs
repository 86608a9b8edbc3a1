// The bid popup of both tables. It stands high, clear of the hand that the player bids by.
import {
  art,
  at,
  blurred,
  box,
  bubble,
  button,
  element,
  layout,
  palette,
  range,
  sheet,
  texts,
  tones,
  well,
} from "../kit/index.mjs";

const [W, H] = [1160, 540];
const Y = 100;
const STEP = 132;

const part = (type, name, x, y, w, h) => element(type, name, x, Y + y, w, h);

const bidFace = (tone, ...behind) => art(132, 140, behind, at(66, 73, button(116, 124, tone, { radius: 30 })));

export default [
  layout("BidSelectPopup", [
    part("Rect", "bg", 0, 0, W, H),
    part("Bo", "Common/header", 0, H / 2 - 4),
    part("Label", "title", 0, H / 2 - 4),
    part("Image", "selection", 0, 84),
    range(8, 1).map((bid) => part("Button2", `bid_${bid}`, (bid - 4.5) * STEP, 58)),
    part("Image", "safeBid", 0, 150),
    part("Label", "desc", 0, -72, W - 90, 44),
    part("Button2", "okBtn", 0, -180, 280, 91),
    part("Rect", "Rematch", 0, -180, 280, 91),
    part("Label", "timer", 330, -178, 260, 44),
  ]),

  sheet("BidSelectPopup/BidSelectPopup.plist", {
    Bid: bidFace(tones.violet),
    Bid_Glow: bidFace(tones.yellow, box(132, 140, 6, 40, palette.gold, blurred(3))),
    safeBid: bubble(150, 66, { radius: 20, fill: "#1f8f2a", edge: tones.green.light }),
    selection: well(W - 70, 224, { radius: 32 }),
  }),

  texts({
    "MAKE BID": "बोली लगाएँ",
    "Safe Bid": "सही बोली",
    OK: "ठीक है",
    "The lowest call is 1 and highest is 8.Every player must call atleast one.":
      "सबसे छोटी बोली 1 और सबसे बड़ी 8 है। हर खिलाड़ी को कम से कम एक बोलनी होगी।",
  }),
];
