import assert from "node:assert/strict";
import test from "node:test";

import { DELETION_TERM } from "../features/deletion.mjs";
import { newFolder, openService } from "./support.mjs";

const LETTER = { topicId: 1, name: "", email: "asha@example.com", message: "My pack never came." };
const revoke = (player) => player.call("PUT", "/user/revoke-account-deletion", {});

test("a revoked request deletes nothing, and a new one has a term of its own", async (t) => {
  const { player, command } = await openService(t);
  const asha = await player({ name: "Asha" });
  await asha.call("DELETE", "/user");
  command("step", { ms: DELETION_TERM - 1 });
  assert.equal((await revoke(asha)).status, 200);

  await asha.call("DELETE", "/user");
  command("step", { ms: DELETION_TERM - 1 });
  const { name, isPendingDeletion } = await asha.profile();
  assert.deepEqual([name, isPendingDeletion], ["Asha", true]);
});

test("after the term, also over a restart, nothing is left of the account and its login starts afresh", async (t) => {
  const state = newFolder();
  const before = await openService(t, { state });
  const asha = await before.visitor().logIn({ did: "phone" });
  const mira = await before.player();
  before.command("befriend", { user: asha.id, friendId: mira.id });
  before.command("account", { user: asha.id, patch: { coins: 900 } });
  assert.equal((await asha.call("POST", "/user/support", { ...LETTER, topicId: 99 })).status, 400);
  await asha.call("POST", "/user/support", LETTER);
  assert.equal(before.command("supportRequests").length, 1);
  await asha.call("DELETE", "/user");

  const { service, command, visitor } = await openService(t, { state });
  for (const player of [asha, mira]) player.use(service.gameSettings);
  command("step", { ms: DELETION_TERM });

  const { status, body } = await revoke(asha);
  assert.deepEqual([status, body.msg], [400, "already deleted"]);
  assert.equal((await asha.profile()).coins, 0);
  assert.deepEqual(command("supportRequests"), []);
  assert.deepEqual(service.friends.inGame(service.accounts.byId(mira.id)), []);
  assert.notEqual((await visitor().logIn({ did: "phone" })).id, asha.id);
});
