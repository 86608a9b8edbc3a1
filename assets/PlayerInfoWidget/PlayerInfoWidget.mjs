// A seat, drawn for the right of the table: the picture towards the middle, the name plate behind it. It holds what
// any table's seat shows; each takes the elements that it knows.
import {
  art,
  at,
  badge,
  circle,
  coin,
  element,
  emoji,
  glow,
  glyph,
  iconButton,
  layout,
  palette,
  panel,
  particles,
  rect,
  ring,
  sheet,
  softShadow,
  sparkle,
  stack,
  tones,
  vertical,
  well,
} from "../kit/index.mjs";

const WIDTH = 420;
const PICTURE_X = 62;
// Mirroring moves the bid 12 points and the coins 38, so at these places they come out symmetrical.
const [BID_X, COINS_X] = [216, 229];

/** An element by its distance from the seat's left edge. */
const part = (type, name, x, y, w, h) => element(type, name, x - WIDTH / 2, y, w, h);

const namePlate = art(
  380,
  128,
  at(190, 69, softShadow(380, 118, 16, 30)),
  at(190, 64, panel(352, 92, { radius: 30, border: 3, fill: vertical("#4a2296", palette.plum) })),
);

const bidPill = art(
  124,
  54,
  rect(2, 4, 120, 49, 24, "#00000070"),
  at(
    62,
    25,
    panel(122, 48, { radius: 24, border: 3, fill: vertical(tones.blue.light, tones.blue.base, tones.blue.lip) }),
  ),
);

const coinPill = art(144, 40, at(72, 20, well(144, 36, { radius: 18, fill: palette.night })), at(19, 20, coin(36)));

const greenRing = stack(ring(200, 15, tones.green.lip), ring(196, 11, vertical("#c8ff6a", tones.green.base)));

export default [
  layout("PlayerInfoWidget", [
    part("Rect", "UI", 240, 0),
    part("Rect", "Glow", PICTURE_X, 0),
    part("Rect", "frame", PICTURE_X, 0),
    part("Profile", "profilePic", PICTURE_X, 0, 120, 120),
    part("Timer", "timerYellow", PICTURE_X, 0, 178, 178),
    part("Timer", "timerGreen", PICTURE_X, 0, 178, 178),
    part("Label", "playerName", 284, 0, 232, 35),
    part("Rect", "Bid", BID_X, 48),
    part("Label", "bidWin", BID_X, 49, 110, 40),
    part("Rect", "Coins", COINS_X, -46, 144, 40),
    part("Label", "playerCoins", COINS_X + 14, -47, 100, 34),
    part("Rect", "star", PICTURE_X + 52, -58),
    part("Label", "levelNum", PICTURE_X + 52, -59, 50, 34),
    part("Rect", "crown", PICTURE_X, 88, 80, 65),
    part("Button2", "gift", PICTURE_X - 56, -56),
    part("Rect", "Chat_Mute", PICTURE_X - 56, -56),
  ]),

  sheet("PlayerInfoWidget/PlayerInfoWidget.plist", {
    UI: namePlate,
    Bid: bidPill,
    Coins: coinPill,
    Glow: glow(170, palette.gold),
    frame: art(176, 176, at(88, 90, softShadow(172, 172, 12, 76)), circle(88, 88, 76, palette.plum)),
    timerYellow: stack(ring(200, 15, palette.bronze), ring(196, 11, vertical(tones.yellow.light, palette.amber))),
    timerGreen: greenRing,
    Gift_1: iconButton(64, tones.violet, emoji("wrapped-gift", 40)),
    Chat_Mute: stack(badge(60), glyph("chat-slash-fill", 34)),
  }),

  particles("PlayerInfoWidget/PlayerProfile_Particle.plist", {
    art: sparkle(24),
    rate: 22,
    life: [0.7, 1.3],
    radius: [68, 74],
    speed: [14, 40],
    scale: [0.4, 0.9],
    endScale: 0.2,
    spin: [-90, 90],
    colours: [palette.gold, palette.cream],
    additive: true,
  }),
];
