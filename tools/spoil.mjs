// See tools/spoil.
import { spawn, execFileSync } from "node:child_process";
import { once } from "node:events";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

import { WAYS } from "../service/base/spoiler.mjs";

const FOLDER = "build/spoil";
const PROGRAM = `${FOLDER}/tarlow_tests`;
const JOBS = Number(process.env.TARLOW_JOBS ?? os.cpus().length);
const TIME_LIMIT = 300_000;
/** How long a journey goes on after the first spoiled message, on its own clock. */
const AFTERMATH = 20_000;
/** The test folders where a screen takes the messages. */
const SCREENS = /cards|competition|friends|journeys|lobby|rewards|settings|social|store|table|tutorial/;
/** The service's tokens, and those of the sign-ins and the store. */
const TOKEN = /\b[0-9a-f]{48}\b|(google|facebook|sandbox)-token|PRIVATE KEY/;

const [wanted = "", seed = "0"] = process.argv.slice(2);
const logOf = (name) => `${FOLDER}/logs/${name.replaceAll(/[^\w.-]+/g, "_")}.log`;

/** Gives all that the game, its host and the service wrote. */
async function run(journey, order, name) {
  const TMPDIR = fs.mkdtempSync(path.join(os.tmpdir(), "tarlow-spoil-"));
  const env = {
    ...process.env,
    TMPDIR,
    TARLOW_SPOIL: JSON.stringify(order),
    ASAN_OPTIONS: "handle_abort=1:malloc_context_size=2",
  };
  const child = spawn(PROGRAM, [`--gtest_filter=${journey}`], { env, timeout: TIME_LIMIT });
  let log = "";
  for (const stream of [child.stdout, child.stderr]) stream.on("data", (text) => (log += text));
  // The service shares the error stream, so it has ended too by then.
  await once(child, "close");
  fs.rmSync(TMPDIR, { recursive: true });
  fs.writeFileSync(logOf(name), log);
  return log;
}

async function inParallel(items, work) {
  const queue = items.values();
  const worker = async () => {
    for (const item of queue) await work(item);
  };
  await Promise.all(Array.from({ length: JOBS }, worker));
}

/** Walks every journey unspoiled, once. Gives the routes, and for each kind the journey that meets it soonest. */
async function survey() {
  const listing = execFileSync(PROGRAM, ["--list-for-ctest"], { encoding: "utf8" });
  const tests = [...listing.matchAll(/set_tests_properties\((\S+) .* LABELS "(.*?)"/g)];
  const journeys = tests
    .filter(([, , folder]) => SCREENS.test(folder))
    .map(([, name]) => name)
    .filter((name) => name.match(process.env.TARLOW_JOURNEYS));
  const cheapest = new Map();
  let routes = [];
  await inParallel(journeys, async (journey) => {
    if (!fs.existsSync(logOf(journey))) await run(journey, {}, journey);
    const log = fs.readFileSync(logOf(journey), "utf8");
    routes = log.match(/^routes (.*)/m)?.[1].split(",") ?? routes;
    for (const [, kind, at, cost] of log.matchAll(/^met (.*) at (\S+) after (\S+)/gm)) {
      if (!(cheapest.get(kind)?.cost <= Number(cost)))
        cheapest.set(kind, { journey, at: Number(at), cost: Number(cost) });
    }
  });
  return { routes, cheapest };
}

function socketKinds() {
  const names = fs.readFileSync("src/server/SocketEvents.h", "utf8").matchAll(/(EMIT|SOCKET_EVENT)_\w+ = (\d+)/g);
  return [...names].map(([, sort, number]) => `${sort === "EMIT" ? "ack" : "event"} ${number}`);
}

function verdictOf(log, kind) {
  const crash = log.match(/runtime error: .*|SUMMARY: .*/)?.[0];
  if (crash) return `crash: ${crash}`;
  if (!log.includes(`met ${kind} at`)) return "not met this time";
  return log.match(/^verdict (.*)/m)?.[1] ?? "no verdict";
}

function logsWithSecrets(logs) {
  const key = fs.readFileSync(`${FOLDER}/service-credentials/traffic.key`, "utf8").slice(0, 16);
  return logs.filter((log) => {
    const text = fs.readFileSync(`${FOLDER}/logs/${log}`, "utf8");
    return TOKEN.test(text) || text.includes(key);
  });
}

fs.mkdirSync(`${FOLDER}/logs`, { recursive: true });
const { routes, cheapest } = await survey();
const kinds = [...cheapest.keys()].sort();
const runs = Object.keys(WAYS)
  .flatMap((way) => kinds.map((kind) => ({ kind, way, seed: Number(seed) })))
  .filter(({ kind, way }) => `${kind} ${way}`.match(wanted));
let failures = 0;
await inParallel(runs, async (order) => {
  const { journey, at } = cheapest.get(order.kind);
  const name = `${order.kind} ${order.way} ${seed}`;
  const verdict = verdictOf(await run(journey, { ...order, until: at + AFTERMATH }, name), order.kind);
  if (verdict !== "sound") failures++;
  console.log(`${name} (${journey}): ${verdict}`);
});

const logs = fs.readdirSync(`${FOLDER}/logs`);
const leaks = logsWithSecrets(logs);
console.log(`${kinds.length} kinds are met; ${runs.length} runs, ${failures} failed; their logs are in ${FOLDER}/logs`);
console.log(`no journey meets: ${[...routes, ...socketKinds()].filter((kind) => !cheapest.has(kind)).join(", ")}`);
console.log(`${leaks.length} of ${logs.length} logs hold a token or a key`, ...leaks);
process.exitCode = failures || leaks.length ? 1 : 0;
