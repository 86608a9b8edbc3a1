// The local game service. `./run` starts it through join.mjs, a test with --driven. See docs/service.md.
import readline from "node:readline";
import { setImmediate } from "node:timers/promises";
import { parseArgs } from "node:util";

import { RealClock, VirtualClock } from "./base/clock.mjs";
import { drive } from "./base/driver.mjs";
import { servePlayers } from "./base/players.mjs";
import { Spoiler } from "./base/spoiler.mjs";
import { startService } from "./start.mjs";

const HOUR = 3600 * 1000;
const VALUES = ["state", "credentials", "files", "port", "seed", "now", "ping-interval", "ping-timeout"];

const { values } = parseArgs({
  options: {
    driven: { type: "boolean" },
    replayable: { type: "boolean" },
    ...Object.fromEntries(VALUES.map((name) => [name, { type: "string" }])),
  },
});
// Seeded codes and tokens are guessable: only a driven service, which no player reaches, may have them.
if (values.replayable && !values.driven) {
  console.error("--replayable is for a driven service only");
  process.exit(2);
}
const number = (name, fallback) => (name in values ? Number(values[name]) : fallback);
const options = {
  ...values,
  port: number("port"),
  // The heartbeat runs on real time, so a test asks for it when it wants it.
  heartbeat: {
    pingInterval: number("ping-interval", values.driven ? HOUR : 10000),
    pingTimeout: number("ping-timeout", values.driven ? HOUR : 20000),
  },
};

if (values.driven) {
  const service = await startService({ ...options, clock: new VirtualClock(number("now", Date.now())) });
  const answer = drive(service);
  if (process.env.TARLOW_SPOIL) service.faults.spoiler = new Spoiler(service, JSON.parse(process.env.TARLOW_SPOIL));
  console.log(JSON.stringify({ ready: true, port: service.port, now: service.now, settings: service.gameSettings }));
  for await (const line of readline.createInterface(process.stdin)) {
    // What has arrived on a socket is handled first.
    await setImmediate();
    console.log(answer(line));
  }
  process.exit();
} else {
  await servePlayers(values.state, async () => (await startService({ ...options, clock: new RealClock() })).port);
}
