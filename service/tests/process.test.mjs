// The service as a process: driven by a test, and joined by `./run`.
import assert from "node:assert/strict";
import { execFile, spawn } from "node:child_process";
import { once } from "node:events";
import fs from "node:fs";
import path from "node:path";
import readline from "node:readline";
import test from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";

import { Event } from "../base/wire.mjs";
import { Player, newFolder } from "./support.mjs";

const script = (name) => fileURLToPath(new URL(`../${name}`, import.meta.url));

async function startDriven(t, ...args) {
  const child = spawn(process.execPath, [script("main.mjs"), "--driven", ...args], {
    stdio: ["pipe", "pipe", "inherit"],
  });
  t.after(() => child.stdin.end());
  const lines = readline.createInterface(child.stdout)[Symbol.asyncIterator]();
  const read = async () => JSON.parse((await lines.next()).value);
  const ask = (command) => {
    child.stdin.write(`${JSON.stringify(command)}\n`);
    return read();
  };
  return { child, ask, ...(await read()) };
}

test("accounts and keys survive a kill, in files that only their owner reads", async (t) => {
  const state = newFolder();
  const first = await startDriven(t, "--state", state);
  const guest = await new Player(first.settings).logIn({ did: "one" });
  await guest.call("PUT", "/user/update-profile", { name: "Asha" });
  first.child.kill("SIGKILL");
  await once(first.child, "exit");

  const second = await startDriven(t, "--state", state);
  assert.equal(second.settings.encrypt_key, first.settings.encrypt_key);
  guest.use(second.settings);
  assert.equal((await guest.profile()).name, "Asha");
  for (const file of ["state.json", "credentials/traffic.key", "credentials/server.key"]) {
    assert.equal(fs.statSync(path.join(state, file)).mode & 0o077, 0, file);
  }
  assert.ok(!fs.readFileSync(path.join(state, "state.json"), "utf8").includes(guest.token));
});

test("faults strike as often as ordered, and every answer says what is in flight", async (t) => {
  const { ask, settings, now } = await startDriven(t, "--credentials", newFolder());
  const guest = await (await new Player(settings).logIn({ did: "one" })).connect();
  const profile = () => guest.call("GET", "/user/profile");
  const order = (fault) => ask({ do: "fault", on: "/user/profile", ...fault });

  await order({ status: 503 });
  await order({ garbage: true });
  await order({ drop: true });
  assert.equal((await profile()).status, 503);
  assert.deepEqual(await profile(), { status: 200, body: null });
  await assert.rejects(profile());

  await order({ delay: 700 });
  const delayed = profile();
  while (!(await ask({ do: "status" })).held);
  assert.equal((await ask({ do: "step", ms: 699 })).nextTimer, now + 700);
  assert.equal((await ask({ do: "step", ms: 1 })).held, 0);
  assert.equal((await delayed).status, 200);

  await ask({ do: "push", event: Event.dataUpdate, data: { data: { coins: 5 } } });
  assert.deepEqual(await guest.news(), [{ number: Event.dataUpdate, payload: { data: { coins: 5 } } }]);
  assert.deepEqual(Object.values((await ask({ do: "status" })).sockets), [{ received: 2, sent: 3 }]);
  assert.deepEqual((await ask({ do: "cut" })).sockets, {});
  assert.equal((await ask({ do: "nonsense" })).ok, false);

  await ask({ do: "down" });
  await assert.rejects(profile());
  await ask({ do: "down", down: false });
  assert.equal((await profile()).status, 200);
});

test("the plain pages: configuration, files inside their folder only, pictures", async (t) => {
  const folder = newFolder();
  fs.mkdirSync(path.join(folder, "files"));
  fs.writeFileSync(path.join(folder, "files/gift one.zip"), "zip");
  const { ask, settings } = await startDriven(t, "--state", folder, "--files", path.join(folder, "files"));
  const visitor = new Player(settings);

  await ask({ do: "config", patch: { gift_config: { list: { 0: { gUrl: "{service}/files/gift%20one.zip" } } } } });
  const download = async (version) =>
    JSON.parse((await visitor.fetch(`/api/v2/json/get/TARLOW/1.0/2?conf_ver=${version}`)).bytes);
  const config = await download("1");
  assert.ok(config.abusive_words && !(await download(config.conf_ver)).abusive_words);
  const url = new URL(config.gift_config.list[0].gUrl);
  assert.equal(url.host, settings.api_host);
  assert.equal(`${(await visitor.fetch(url.pathname)).bytes}`, "zip");

  for (const path of ["/files/../state.json", "/files/%2e%2e%2fstate.json", "/files/none", "/other"]) {
    assert.equal((await visitor.fetch(path)).status, 404, path);
  }
  const { bytes } = await visitor.fetch("/1234/picture?width=64&height=48");
  assert.deepEqual([bytes.readUInt32BE(16), bytes.readUInt32BE(20)], [64, 48]);
});

test("players share one service, which ends after the last; settings for another service stay", async (t) => {
  const TARLOW_SERVICE_HOME = newFolder();
  async function run(ownSettings) {
    const game = spawn("cat");
    t.after(() => game.stdin.end());
    const TARLOW_HOME = newFolder();
    const file = path.join(TARLOW_HOME, "settings.json");
    fs.writeFileSync(file, JSON.stringify(ownSettings));
    const env = { ...process.env, TARLOW_HOME, TARLOW_SERVICE_HOME };
    await promisify(execFile)(process.execPath, [script("join.mjs"), `${game.pid}`, TARLOW_HOME], { env });
    return { quit: () => once(game.stdin.end() && game, "exit"), settings: JSON.parse(fs.readFileSync(file)) };
  }

  const remote = { api_host: "game.example", encrypt_key: "k".repeat(20) };
  const [first, second, third] = await Promise.all([run({}), run({ window_size: [800, 600] }), run(remote)]);
  assert.deepEqual(second.settings, { window_size: [800, 600], ...first.settings });
  assert.deepEqual(third.settings, remote);

  const isUp = () => new Player(first.settings).fetch("/").then(Boolean, () => false);
  await first.quit();
  await sleep(1200);
  assert.ok(await isUp());
  await second.quit();
  while (await isUp()) await sleep(100);
});

test("a service that players reach refuses seeded codes and tokens", async () => {
  const started = promisify(execFile)(process.execPath, [script("main.mjs"), "--replayable", "--state", newFolder()]);
  await assert.rejects(started, ({ code, stderr }) => code === 2 && /driven/.test(stderr));
});
