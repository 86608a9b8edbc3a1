// Short sounds, written as phrases on General MIDI instruments.
import { tune } from "../../tools/assets/sound.mjs";

export const instruments = {
  celesta: 8,
  glockenspiel: 9,
  vibraphone: 11,
  marimba: 12,
  xylophone: 13,
  pizzicato: 45,
  harp: 46,
  timpani: 47,
  strings: 48,
  brass: 61,
  whistle: 78,
  kalimba: 108,
  woodblock: 115,
  drums: "drums",
};

/** Pitches one after another, `step` seconds apart; with a step of 0 they are a chord. */
export const phrase = (instrument, pitches, step, { from = 0, hold = 0.3, force = 90 } = {}) => ({
  instrument: instruments[instrument],
  notes: pitches.map((pitch, i) => [from + i * step, pitch, hold, force]),
});

/** "sounds/NAME.mp3" from phrases that play together; `peak` is in dB. */
export const jingle = (name, seconds, peak, ...voices) => tune(`sounds/${name}.mp3`, { seconds, peak, voices });
