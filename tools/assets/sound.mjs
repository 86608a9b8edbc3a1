// Sounds are played from notes by fluidsynth or synthesised by sox, then levelled and encoded by lame.
import { execFile } from "node:child_process";
import { mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { cpus, tmpdir } from "node:os";
import { join } from "node:path";
import { promisify } from "node:util";

const SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
const TICKS_PER_SECOND = 1000;
const DRUM_CHANNEL = 9;
const RELEASE_SECONDS = 3;

const lanes = cpus().map(() => Promise.resolve());
let nextLane = 0;

/** Runs `work` with a function that runs commands in a scratch folder; one job to a core. */
function inScratchFolder(work) {
  const lane = nextLane++ % lanes.length;
  return (lanes[lane] = lanes[lane].then(async () => {
    const cwd = await mkdtemp(join(tmpdir(), "tarlow-sound-"));
    const run = (command, words) => promisify(execFile)(command, words.split(/\s+/), { cwd });
    try {
      await work(run, cwd);
      await run("lame", "--quiet -V4 out.wav out.mp3");
      return await readFile(join(cwd, "out.mp3"));
    } finally {
      await rm(cwd, { recursive: true });
    }
  }));
}

function midiFile(voices, repeatsAt, seconds) {
  const events = [[seconds, 0xff, 0x2f, 0]];
  voices.forEach(({ instrument, notes }, index) => {
    const channel = instrument === "drums" ? DRUM_CHANNEL : index;
    if (instrument !== "drums") events.push([0, 0xc0 | channel, instrument]);
    for (const start of repeatsAt) {
      for (const [time, pitch, length, velocity = 90] of notes) {
        events.push(
          [start + time, 0x90 | channel, pitch, velocity],
          [start + time + length - 0.002, 0x80 | channel, pitch, 0],
        );
      }
    }
  });
  const variableLength = (value, more = 0) => [
    ...(value > 127 ? variableLength(value >> 7, 128) : []),
    (value & 127) | more,
  ];
  let now = 0;
  const track = events
    .filter(([time]) => time <= seconds)
    .sort((a, b) => a[0] - b[0])
    .flatMap(([time, ...bytes]) => [...variableLength(-now + (now = Math.round(time * TICKS_PER_SECOND))), ...bytes]);
  // At the default tempo a beat lasts half a second.
  const head = Buffer.from("MThd\0\0\0\x06\0\0\0\x01..MTrk....", "latin1");
  head.writeUInt16BE(TICKS_PER_SECOND / 2, 12);
  head.writeUInt32BE(track.length, 18);
  return Buffer.concat([head, Buffer.from(track)]);
}

/**
 * A sound played from notes. voices: [{ instrument: General MIDI number | "drums", notes: [[time, pitch, length,
 * velocity]] }], in seconds. `peak` is in dB. A loop is cut from its second round, so its end rings into its start.
 */
export function tune(path, { seconds, voices, peak = -9, loop = false }) {
  const midi = loop
    ? midiFile(voices, [0, seconds], 2 * seconds + 1)
    : midiFile(voices, [0], seconds + RELEASE_SECONDS);
  const cut = loop ? `trim ${seconds} ${seconds}` : `trim 0 ${seconds} fade t 0 ${seconds} ${seconds / 3}`;
  const render = () =>
    inScratchFolder(async (run, folder) => {
      await writeFile(join(folder, "in.mid"), midi);
      await run("fluidsynth", `-niq -o synth.dynamic-sample-loading=1 -r 44100 -F raw.wav ${SOUND_FONT} in.mid`);
      await run("sox", `-R raw.wav out.wav ${cut} norm ${peak}`);
    });
  return { path, make: async (cache) => ({ [path]: await cache.remember([midi.toString("hex"), cut, peak], render) }) };
}

/** A sound from a chain of sox effects, such as "synth 0.1 pinknoise fade 0.01 0.1 0.08". */
export function synth(path, effects, peak = -9) {
  const render = () =>
    inScratchFolder((run) => run("sox", `-R -n -r 44100 -b 16 out.wav ${effects.trim()} norm ${peak}`));
  return { path, make: async (cache) => ({ [path]: await cache.remember([effects, peak], render) }) };
}
