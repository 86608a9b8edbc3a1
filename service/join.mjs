// node service/join.mjs PID RESOURCES: starts or joins the local service for as long as that process lives, and puts
// its address and keys into the game's settings. Settings that name another service are left as they are.
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { fileURLToPath } from "node:url";

import { gameSettings, loadCredentials } from "./base/credentials.mjs";
import { joinService } from "./base/players.mjs";
import { writePrivately } from "./base/store.mjs";
import { parseObject } from "./base/values.mjs";

const RETRY_DELAY = 25;
const LONGEST_START = 20000;

const [pid, resources] = process.argv.slice(2);
const dataFolder = process.env.XDG_DATA_HOME || path.join(os.homedir(), ".local/share");
const gameFolder = process.env.TARLOW_HOME || path.join(dataFolder, "tarlow");
const settingsFile = path.join(gameFolder, "settings.json");
/** Remembers the address that was written here: any other in the settings is the player's own choice. */
const addressFile = path.join(gameFolder, "local-service");
const serviceFolder = path.resolve(process.env.TARLOW_SERVICE_HOME || path.join(dataFolder, "tarlow-service"));
const logFile = path.join(serviceFolder, "service.log");

function fail(message) {
  console.error(`tarlow: ${message}`);
  process.exit(1);
}

async function startAndJoin() {
  fs.mkdirSync(serviceFolder, { recursive: true, mode: 0o700 });
  const log = fs.openSync(logFile, "a", 0o600);
  const main = fileURLToPath(new URL("main.mjs", import.meta.url));
  const child = spawn(process.execPath, [main, "--state", serviceFolder, "--files", path.resolve(resources)], {
    detached: true,
    stdio: ["ignore", log, log],
  });
  child.unref();

  // It ends with 0 when another player's service was quicker.
  const deadline = Date.now() + LONGEST_START;
  while (!child.exitCode && Date.now() < deadline) {
    await sleep(RETRY_DELAY);
    const port = await joinService(serviceFolder, pid);
    if (port) return port;
  }
  return fail(`the local service did not start; see ${logFile}`);
}

const read = (file) => (fs.existsSync(file) ? fs.readFileSync(file, "utf8") : undefined);

const settings = parseObject(read(settingsFile) ?? "{}");
if (!settings) fail(`${settingsFile} is not a JSON object`);

if (!settings.api_host || settings.api_host === read(addressFile)) {
  const port = (await joinService(serviceFolder, pid)) || (await startAndJoin());
  const local = gameSettings(loadCredentials(path.join(serviceFolder, "credentials")), port);
  writePrivately(settingsFile, `${JSON.stringify({ ...settings, ...local }, null, 2)}\n`);
  writePrivately(addressFile, local.api_host);
}
