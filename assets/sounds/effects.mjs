// Paper is filtered noise; everything else is a few notes, each event on an instrument of its own.
import { instruments, jingle, phrase, range, synth, tune } from "../kit/index.mjs";

/** A card sliding over another. */
const flick = (seconds, band) =>
  `synth ${seconds} pinknoise sinc ${band} fade q ${seconds * 0.2} ${seconds} ${seconds * 0.75}`;

/** The wheel's pegs, which pass ever more slowly over its seven seconds. */
const pegs = range(64).map((i) => [7 * (1 - Math.sqrt(1 - (i / 64) ** 1.15)) ** 0.8, 79 - (i % 2) * 2, 0.04, 80]);

export default [
  synth("sounds/trhow_card_sfx.mp3", flick(0.15, "700-6500"), -12),
  synth("sounds/6_CardDistributionSFX.mp3", `${flick(0.09, "1200-7000")} pad 0 0.075 repeat 25`, -17),
  synth(
    "sounds/card_shuffle_sfx.mp3",
    `${flick(0.03, "900-7500")} pad 0 0.008 repeat 14 fade t 0.15 0.57 0.1 pad 0.35 0.08 repeat 1`,
    -15,
  ),

  jingle("16_UIToggleSFX", 0.2, -16, phrase("woodblock", [72, 79], 0.05, { hold: 0.05 })),
  jingle("19_BidSelectSFX", 0.25, -15, phrase("pizzicato", [76], 0)),
  jingle(
    "bid_success_sfx",
    0.8,
    -13,
    phrase("vibraphone", [72, 76, 79], 0.07),
    phrase("vibraphone", [84, 88, 91], 0, { from: 0.21, hold: 0.45, force: 80 }),
  ),
  jingle("player_turn_sfx", 0.8, -14, phrase("celesta", [79, 86], 0.13)),
  jingle("hand_win_sfx", 0.7, -14, phrase("harp", [67, 72, 76, 79, 84], 0.045)),
  jingle("timer", 0.5, -16, phrase("woodblock", [84, 77], 0.22, { hold: 0.06 })),
  jingle("29_CalloutSFX", 0.3, -16, phrase("marimba", [74, 86], 0.06, { hold: 0.1 })),
  jingle(
    "25_RoundRevealSFX",
    1.2,
    -13,
    phrase("harp", [53, 57, 60, 65, 69, 72, 77], 0.035),
    phrase("celesta", [81, 84, 89], 0, { from: 0.26, hold: 0.6 }),
  ),
  jingle(
    "spade_break_sfx",
    1.3,
    -11,
    phrase("timpani", [43], 0, { force: 115 }),
    phrase("glockenspiel", [96, 91, 87, 84], 0.05, { force: 60 }),
    phrase("pizzicato", [48, 55, 63], 0),
  ),
  jingle("player_found", 0.6, -14, phrase("kalimba", [79, 84, 91], 0.09)),
  tune("sounds/match_making_sfx.mp3", {
    seconds: 1.2,
    peak: -22,
    loop: true,
    voices: [phrase("marimba", [65, 72, 69, 72, 67, 72, 69, 72], 0.15, { hold: 0.1 })],
  }),

  jingle(
    "9_CoinAddSFX",
    1.3,
    -15,
    phrase("glockenspiel", [91, 96, 93, 98, 95, 100, 96, 103, 98, 100, 103], 0.075, { hold: 0.1 }),
  ),
  jingle(
    "cash_add_sfx",
    1,
    -15,
    phrase("drums", range(6).fill(69), 0.06, { hold: 0.05 }),
    phrase("celesta", [88, 93], 0.08, { from: 0.36 }),
  ),
  tune("sounds/SpinStart.mp3", {
    seconds: 7.5,
    peak: -16,
    voices: [{ instrument: instruments.woodblock, notes: pegs }],
  }),
  jingle(
    "spin_reward_sfx",
    1.5,
    -12,
    phrase("xylophone", [72, 76, 79, 84, 79, 84, 88], 0.08),
    phrase("celesta", [84, 88, 91], 0, { from: 0.56, hold: 0.7 }),
  ),
  jingle(
    "LevelUReward",
    1.4,
    -13,
    phrase("celesta", [77, 81, 84, 89, 93, 96], 0.07, { hold: 0.5 }),
    phrase("strings", [65, 69, 72], 0, { hold: 0.8, force: 60 }),
  ),
  jingle(
    "level_up_sfx",
    1.9,
    -12,
    phrase("brass", [60, 65, 69], 0.13, { hold: 0.12 }),
    phrase("brass", [65, 69, 72], 0, { from: 0.39, hold: 0.8 }),
    phrase("glockenspiel", [84, 89, 93, 96], 0.08, { from: 0.4, force: 60 }),
  ),
  jingle(
    "game_won_sfx",
    2.8,
    -11,
    phrase("brass", [67, 67, 67, 72, 76], 0.15, { hold: 0.13 }),
    phrase("brass", [64, 72, 79], 0, { from: 0.85, hold: 1.1 }),
    phrase("timpani", [43, 48], 0.85),
    phrase("harp", [72, 76, 79, 84, 88, 91, 96], 0.06, { from: 0.85 }),
  ),
];
