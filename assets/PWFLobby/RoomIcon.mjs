// A stake's tile: a picture that grows richer with the stake, the prize on gold, the fee on green.
import {
  art,
  at,
  badge,
  box,
  button,
  clippedTo,
  coin,
  coinPile,
  element,
  ellipse,
  goldLeaf,
  group,
  layout,
  palette,
  plate,
  radial,
  rays,
  rect,
  shadowed,
  sheet,
  sparkle,
  texts,
  tones,
  vertical,
} from "../kit/index.mjs";

export const CARD = { w: 360, h: 650 };
const RADIUS = 40;
const RIM = 8;
const PICTURE = { w: CARD.w - 2 * RIM, h: 256 };
const PRIZE = { top: RIM + PICTURE.h, h: 132 };
const FEE_TOP = 502;
const STAKE_TONES = [tones.green, tones.teal, tones.blue, tones.violet, tones.pink, tones.red];

/** The layout's y of a distance from the card's top. */
const down = (distance) => CARD.h / 2 - distance;

const card = art(
  CARD.w,
  CARD.h,
  box(CARD.w, CARD.h, 0, RADIUS, palette.bronze),
  rect(1, 1, CARD.w - 2, CARD.h - 6, RADIUS - 1, goldLeaf),
  rect(RIM, RIM, PICTURE.w, CARD.h - 2 * RIM - 4, RADIUS - RIM, vertical([0.55, "#4a2296"], palette.plum)),
  rect(RIM, PRIZE.top + PRIZE.h, PICTURE.w, 12, 0, vertical("#00000070", "#00000000")),
  rect(RIM - 1, PRIZE.top, PICTURE.w + 2, PRIZE.h, 0, vertical("#fffbe0", "#fdeb9a", "#f7d25c")),
  rect(RIM, PRIZE.top + PRIZE.h - 4, PICTURE.w, 4, 0, "#d9921c"),
  at(CARD.w / 2, FEE_TOP + 3, button(290, 88, tones.green)),
);

function stakePicture(tone, index) {
  const { w, h } = PICTURE;
  const glints = [
    [40, 52, 26],
    [310, 130, 22],
    [34, 190, 16],
  ];
  return art(
    w,
    h,
    group(
      clippedTo(rect(0, 0, w, h + RADIUS, RADIUS - RIM)),
      rect(0, 0, w, h, 0, vertical(tone.lip, tone.base)),
      group(
        clippedTo(rect(0, 0, w, h, 0)),
        ellipse(w / 2, 160, 200, 180, radial(tone.light, `${tone.light}00`)),
        at(w / 2, 160, rays(500, "#ffffff", 16), { opacity: 0.45 }),
      ),
      glints.map(([x, y, size]) => at(x, y, sparkle(size), { opacity: 0.85 })),
      at(w / 2, index === 0 ? 132 : 152, coinPile(index + 1, index === 0 ? 260 : 236), shadowed(4, 4, "#10042880")),
    ),
  );
}

const amount = (name, y) => [element("ScBo", "PWFLobby/coin", -52, y, 48, 48), element("Label", name, 66, y, 170, 64)];

export default [
  layout("RoomIcon", [
    element("Image", "iconBg"),
    element("Image", "stake", 0, down(RIM + PICTURE.h / 2)),
    element("Rect", "Arena/token-holder", 104, down(42), 124, 48),
    element("Rect", "Arena/token-holder_crown-bg", 46, down(42), 56, 56),
    element("Rect", "Arena/arena_coin", 46, down(42), 50, 50),
    element("Label", "arenaPoint", 116, down(43)),
    element("Label", "winUpto", 0, down(PRIZE.top + 37)),
    amount("winAmt", down(PRIZE.top + 91)),
    element("Label", "bet", 0, down(430)),
    amount("entryAmtText", down(FEE_TOP - 1)),
    element("Label", "livePlayers", 0, down(591)),
  ]),

  sheet("PWFLobby/PWFLobby.plist", {
    Lobby_Card: card,
    coin: coin(48),
    ...Object.fromEntries(STAKE_TONES.map((tone, index) => [`stake_${index}`, stakePicture(tone, index)])),
  }),
  sheet("Arena/Arena.plist", {
    "token-holder": plate(124, 48, { radius: 22, fill: "#12062cd8", edge: goldLeaf }),
    "token-holder_crown-bg": badge(56, tones.dark, goldLeaf),
  }),

  texts({ "First Place": "पहला स्थान", "Players Online": "खिलाड़ी ऑनलाइन" }),
];
