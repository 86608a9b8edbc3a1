// How `./run` finds the service of a folder, and how that service knows when to stop. They meet on a socket without a
// file: only one process can hold its name, and a killed one leaves nothing behind. No secret crosses it.
import { createHash } from "node:crypto";
import { once } from "node:events";
import net from "node:net";
import path from "node:path";
import readline from "node:readline";

const ROLL_CALL_INTERVAL = 500;
const FIRST_PLAYER_WAIT = 10000;

const meetingPlace = (folder) => `\0tarlow-${createHash("sha256").update(path.resolve(folder)).digest("hex")}`;

function isRunning(pid) {
  try {
    return process.kill(pid, 0);
  } catch {
    return false;
  }
}

/**
 * Starts the folder's service, unless it has one, and ends the process after the last player's.
 * `start()` promises the port.
 */
export async function servePlayers(folder, start) {
  const door = net.createServer();
  try {
    await once(door.listen(meetingPlace(folder)), "listening");
  } catch (error) {
    if (error.code === "EADDRINUSE") return;
    throw error;
  }

  const port = start();
  let players = [];
  let stayUntil = Date.now() + FIRST_PLAYER_WAIT;
  door.on("connection", (visitor) => {
    const lines = readline.createInterface(visitor).on("error", () => visitor.destroy());
    lines.once("line", async (pid) => {
      if (Number(pid) > 0) players.push(Number(pid));
      stayUntil = 0;
      visitor.end(`${await port}`);
    });
  });
  await port;
  setInterval(() => {
    players = players.filter(isRunning);
    if (!players.length && Date.now() > stayUntil) process.exit();
  }, ROLL_CALL_INTERVAL);
}

/** Keeps the folder's service running for as long as that process. Promises its port, or 0 when there is none. */
export async function joinService(folder, pid) {
  const link = net.connect(meetingPlace(folder));
  link.write(`${pid}\n`);
  let answer = "";
  try {
    for await (const chunk of link) answer += chunk;
  } catch {
    return 0;
  }
  return Number(answer);
}
