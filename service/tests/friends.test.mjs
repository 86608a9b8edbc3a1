import assert from "node:assert/strict";
import test from "node:test";

import { range } from "../base/values.mjs";
import { Event } from "../base/wire.mjs";
import { FRIEND_LIMIT } from "../features/friends/friends.mjs";
import { openService } from "./support.mjs";

const names = (cards) => cards.map(({ name }) => name);
const listOf = async (player, type = "game") =>
  (await player.call("POST", "/user/friend/list", { type, page: 1, limit: 50 })).body.data;
const requestsOf = async (player) =>
  (await player.call("GET", "/user/friend/pending_requests")).body.data.pendingFriendRequests;
const recentOf = async (player) => (await player.call("GET", "/user/friend/recent")).body.data;
const ask = (player, { id }) => player.call("POST", "/user/friend/request", { friendId: id });
const answer = (player, { id }, actionType) => player.emit(Event.friendAck, { friendId: id, actionType });

test("a request made by a call is answered by an emit, and both sides hear of it", async (t) => {
  const { player } = await openService(t);
  const [asha, mira] = [await player({ name: "Asha" }), await player({ name: "Mira", playerId: "MI123456" })];
  const search = async (playerId) => (await asha.call("POST", "/user/search", { playerId })).body.data;
  assert.deepEqual(names(await search("mi123456")), ["Mira"]);
  assert.deepEqual(await search("MI12"), []);

  await ask(asha, mira);
  const [request, badge] = await mira.news();
  assert.equal(request.payload.data.friendProfile._id, asha.id);
  assert.deepEqual(badge, { number: Event.notificationBadge, payload: { data: { type: "pwf" } } });
  assert.deepEqual(names(await requestsOf(mira)), ["Asha"]);
  assert.equal((await mira.profile()).isPlayWithFriendsNotification, true);
  await mira.call("PUT", "/user/notification/play_with_friends/read");
  assert.equal((await mira.profile()).isPlayWithFriendsNotification, false);

  assert.equal((await ask(asha, mira)).body.message, "already_requested");
  assert.equal((await ask(asha, asha)).body.message, "unknown_player");
  assert.equal((await answer(asha, mira, 1)).data.message, "no_such_request");

  await answer(mira, asha, 1);
  assert.equal((await asha.news())[0].payload.data.actionType, 1);
  assert.deepEqual([names(await listOf(asha)), names(await listOf(mira))], [["Mira"], ["Asha"]]);
  assert.deepEqual(await requestsOf(mira), []);

  await answer(asha, mira, 0);
  assert.deepEqual([await listOf(asha), await listOf(mira)], [[], []]);

  await ask(asha, mira);
  await mira.emit(Event.friendRequest, { friendId: asha.id });
  assert.deepEqual(names(await listOf(asha)), ["Mira"], "two who ask each other are friends");
});

test("nobody gets past the limit, from either side", async (t) => {
  const { command, player } = await openService(t);
  const [popular, early, late] = [await player(), await player(), await player()];
  await ask(popular, early);
  await ask(late, popular);
  for (const _ of range(FRIEND_LIMIT))
    command("befriend", { user: popular.id, friendId: command("createAccount")._id });

  assert.equal((await ask(popular, await player())).body.message, "friend_limit_reached");
  assert.equal((await answer(popular, late, 1)).data.message, "friend_limit_reached");
  assert.equal((await answer(early, popular, 1)).status, 400);
  assert.equal((await listOf(popular)).length, FRIEND_LIMIT);
});

test("friends, in the game or on Facebook, see each other come and go", async (t) => {
  const { command, player } = await openService(t);
  const [asha, mira, stranger] = [await player({ facebookId: "a" }), await player({ name: "Mira" }), await player()];
  const noor = await player({ name: "Noor", facebookId: "n" });
  command("befriend", { user: asha.id, friendId: mira.id });
  assert.deepEqual(names(await listOf(asha, "facebook")), ["Noor"]);
  assert.deepEqual(await listOf(stranger, "facebook"), []);
  await asha.news();

  for (const { id } of [mira, noor, stranger]) command("cut", { user: id });
  assert.equal((await listOf(asha))[0].isOnline, 0);
  for (const each of [mira, noor, stranger]) await each.connect();
  const arrivals = (await asha.news()).map(({ payload: { data } }) => [data.user.name, data.user.isOnline]);
  assert.deepEqual(arrivals, [
    ["Mira", 1],
    ["Noor", 1],
  ]);
});

test("the players of a table are recent until they are asked, and a computer player accepts", async (t) => {
  const { command, player } = await openService(t);
  const asha = await player({ coins: 1000 });
  await asha.emit(Event.tableInit, { mode: 1, rounds: 1, lobbyId: 0 });
  command("step", { ms: 20000 });
  const [first, ...others] = await recentOf(asha);
  assert.equal(others.length, 2);

  await ask(asha, { id: first._id });
  assert.deepEqual(names(await recentOf(asha)), names(others));
  command("step", { ms: 10000 });
  assert.deepEqual(names(await listOf(asha)), [first.name]);
});

test("a list longer than a page begins with those who are online", async (t) => {
  const { command, player } = await openService(t);
  const asha = await player();
  for (const name of ["Mira", "Noor", "Theo"]) {
    const { id } = await player({ name });
    command("befriend", { user: asha.id, friendId: id });
    if (name !== "Mira") command("cut", { user: id });
  }
  const pageOf = async (page) =>
    names((await asha.call("POST", "/user/friend/list", { type: "game", page, limit: 2 })).body.data);
  assert.deepEqual([await pageOf(1), await pageOf(2), await pageOf(3)], [["Theo", "Mira"], ["Noor"], []]);
});
