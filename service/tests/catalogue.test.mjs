// Everything that the game can ask, read from the game's own tables so that a new row cannot go unanswered.
import assert from "node:assert/strict";
import fs from "node:fs";
import test from "node:test";

import { openService } from "./support.mjs";

function rowsIn(file, row) {
  const rows = [...fs.readFileSync(new URL(`../../src/server/${file}`, import.meta.url), "utf8").matchAll(row)];
  assert.ok(rows.length, file);
  return rows.map((match) => match.slice(1));
}

const KEYS = `_id actionType bid bidsMetByRound cardIndex challengeId claimed dailySpinId flag friendId giftId lobbyId
  loginType mode name pageNumber playerId privateCode productId pushId rounds tableId topicId tutorialFlag type`;
const HOSTILE_BODIES = [undefined, null, -1, 1, "__proto__", [[]], { toString: 0 }].map((value) =>
  Object.fromEntries(KEYS.split(/\s+/).map((key) => [key, value])),
);

test("every operation has a route, which wants a login and survives any body", async (t) => {
  const { player, visitor } = await openService(t);
  const [member, stranger] = [await player(), visitor()];
  const itemOperations = rowsIn("ServerManager_Operations.cpp", /callForItem\(api::(\w+)/g).flat();
  const operations = rowsIn("ServerManager_Operations.cpp", /Operation (\w+)\{(\w+), "([^"]+)"/g).map(
    ([name, method, path]) => [method.toUpperCase(), itemOperations.includes(name) ? `${path}/__proto__` : path],
  );
  operations.push(["GET", "/user/profile"], ["PUT", "/user/update-profile"], ["POST", "/user/merge"]);

  for (const [method, path] of operations) {
    assert.equal((await stranger.call(method, path)).status, 401, path);
    const bodies = ["POST", "PUT"].includes(method) ? HOSTILE_BODIES : [undefined];
    for (const { status } of await Promise.all(bodies.map((body) => member.call(method, path, body)))) {
      assert.ok([200, 400].includes(status), `${path}: ${status}`);
    }
  }
});

test("every emit has a handler, which survives any body", async (t) => {
  const member = await (await openService(t)).player();
  for (const [name, number] of rowsIn("SocketEvents.h", /EMIT_(?!TEST)(\w+) = (\d+)/g)) {
    assert.equal((await member.emit(number, "not cipher text")).status, 400, name);
    for (const body of HOSTILE_BODIES) {
      const { status, data } = await member.emit(number, body);
      assert.ok(status <= 400 && data?.message !== "unknown_event", `${name}: ${status} ${JSON.stringify(body._id)}`);
    }
  }
});
