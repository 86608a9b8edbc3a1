import assert from "node:assert/strict";
import crypto from "node:crypto";
import { syncBuiltinESMExports } from "node:module";
import test from "node:test";

import { range } from "../base/values.mjs";
import { Event, GameMode } from "../base/wire.mjs";
import { CHALLENGE_TIME, ChallengeFlag } from "../features/rooms/challenges.mjs";
import { RematchFlag } from "../features/rooms/rematch.mjs";
import { AWAY_TIME, IDLE_TIME } from "../features/rooms/rooms.mjs";
import { newFolder, openService } from "./support.mjs";

const QUICK = { lobbyId: 0, rounds: 1 };

const ids = (list) => list.map((each) => each._id ?? each.id);
const heard = async (player, number) =>
  (await player.news()).filter((event) => event.number === number).map(({ payload }) => payload);

/** A service with a room, and that many players in it. */
async function openRoom(t, size, options) {
  const world = await openService(t, options);
  const player = (patch) => world.player({ coins: 1000, buildVersion: "1.9.0", ...patch });
  const players = [];
  for (const _ of range(size)) players.push(await player());
  const { status, data: room } = await players[0].emit(Event.createRoom, QUICK);
  assert.equal(status, 201);
  const join = (guest) => guest.emit(Event.joinRoom, { privateCode: room.privateCode });
  for (const guest of players.slice(1)) assert.equal((await join(guest)).status, 200);
  return { ...world, player, players, room, join };
}

async function playToTheEnd({ players, command }) {
  await players[0].emit(Event.startGame);
  while (command("table", { user: players[0].id }).phase !== "over") command("step", { ms: 1000 });
}

test("a join is refused with its reason", async (t) => {
  const { room, join, player, players } = await openRoom(t, 3);
  assert.match(room.privateCode, /^\d{6}$/);
  const refusals = [
    [{ coins: 99 }, { message: "not_enough_coins", lobbyId: 0 }],
    [{ buildVersion: "1.10.0" }, { message: "version_mismatch", isOlderVersion: false }],
    [{ buildVersion: "1.8.2" }, { message: "version_mismatch", isOlderVersion: true }],
  ];
  for (const [patch, data] of refusals) assert.deepEqual(await join(await player(patch)), { status: 400, data });

  const latecomer = await player();
  assert.equal((await latecomer.emit(Event.joinRoom, { privateCode: "000000" })).data.message, "room_delete");
  assert.equal((await join(players[1])).data.players.length, 3, "nobody sits twice");
  await join(await player());
  assert.equal((await join(latecomer)).data.message, "room_full");
});

test("only the owner starts, once, and everybody is staked once", async (t) => {
  const { players, room, command } = await openRoom(t, 3);
  const [first, second, third] = players;
  assert.equal((await second.emit(Event.startGame)).data.message, "not_the_owner");
  await first.emit(Event.leaveRoom);
  assert.deepEqual(ids((await heard(third, Event.leaveRoom))[0].players), ids([second, third]));

  for (const _ of range(5)) {
    assert.deepEqual(await second.emit(Event.startGame), { status: 200, data: {} });
    command("step", { ms: 700 });
  }
  const news = await third.news();
  assert.deepEqual(
    news.map(({ number }) => number),
    [Event.ownerStartGame, Event.playerJoin, Event.playerJoin, Event.startGame],
  );
  assert.equal(news.at(-1).payload.tableId, room.tableId);
  assert.equal((await third.emit(Event.leaveRoom)).status, 400);
  assert.deepEqual(
    ids(players).map((user) => command("account", { user }).coins),
    [1000, 900, 900],
  );
});

test("a seat waits a while for a lost player, and an idle room is deleted", async (t) => {
  const { players, room, command, join } = await openRoom(t, 3);
  const [owner, lost, returning] = players;
  for (const { id } of [lost, returning]) command("cut", { user: id });
  await returning.connect();
  const { tableId, mode } = await returning.profile();
  assert.deepEqual([tableId, mode], [room.tableId, GameMode.friends]);
  assert.deepEqual(await returning.emit(Event.tableInit, { tableId }), { status: 200 });
  assert.equal((await heard(returning, Event.rejoinMatchMaking))[0].data.privateCode, room.privateCode);

  command("step", { ms: AWAY_TIME });
  assert.deepEqual(ids((await heard(owner, Event.leaveRoom))[0].players), ids([owner, returning]));
  command("step", { ms: IDLE_TIME });
  assert.equal((await heard(owner, Event.roomDelete)).length, 1);
  assert.equal((await join(owner)).data.message, "room_delete");
  assert.equal((await owner.profile()).tableId, "");
});

test("a room outlasts a restart", async (t) => {
  const state = newFolder();
  const { players, service, room } = await openRoom(t, 2, { state });
  service.close();
  players[0].use((await openService(t, { state })).service.gameSettings);
  await players[0].connect();
  const { data } = await players[0].emit(Event.roomDetails);
  assert.deepEqual([data.privateCode, ids(data.players)], [room.privateCode, ids(players)]);
});

test("a rematch takes the willing back to the same room", async (t) => {
  const world = await openRoom(t, 4);
  const [leaver, second, silent, fourth] = world.players;
  await playToTheEnd(world);
  await leaver.emit(Event.rematchGame, { flag: RematchFlag.home });
  for (const player of [fourth, second]) await player.emit(Event.rematchGame, { flag: RematchFlag.again });
  assert.deepEqual(
    (await heard(silent, Event.rematchGame)).at(-1).players.map(({ rematch }) => rematch),
    [false, true, false, true],
  );

  world.command("step", { ms: 1000 * world.config.game_config.rematchBtnTimer + 1000 });
  assert.deepEqual(ids((await heard(silent, Event.prematchGame))[0].playersInfo), ids([second, fourth]));
  assert.deepEqual(await heard(leaver, Event.prematchGame), []);
  assert.equal((await silent.emit(Event.rematchGame, { flag: RematchFlag.again })).status, 400);

  const { data } = await world.join(leaver);
  assert.deepEqual([data.tableId, ids(data.players)], [world.room.tableId, ids([second, fourth, leaver])]);
  assert.equal((await second.emit(Event.startGame)).status, 200);
});

test("one who alone wants a rematch gets no room", async (t) => {
  const world = await openRoom(t, 2);
  const [keen, other] = world.players;
  await playToTheEnd(world);
  await keen.emit(Event.rematchGame, { flag: RematchFlag.again });
  await other.emit(Event.rematchGame, { flag: RematchFlag.home });
  world.command("step", { ms: 1000 });
  assert.deepEqual(ids((await heard(keen, Event.prematchGame))[0].playersInfo), [keen.id]);
  assert.equal((await world.join(other)).data.message, "room_delete");
});

test("a challenge goes to friends only, and stands until it is answered or lapses", async (t) => {
  const { players, player, room, command, service } = await openRoom(t, 1);
  const [owner, friend, stranger] = [players[0], await player(), await player()];
  command("befriend", { user: owner.id, friendId: friend.id });
  const send = (to) => owner.emit(Event.challenge, { friendId: to.id, flag: ChallengeFlag.request });
  const challenge = async () => (await send(friend), (await heard(friend, Event.challenge))[0]);
  const answer = (who, { challenge }, flag) => who.emit(Event.challenge, { challengeId: challenge._id, flag });
  const pending = () => service.challenges.pendingFor(service.accounts.byId(friend.id));

  assert.equal((await send(stranger)).status, 400);
  const first = await challenge();
  assert.deepEqual([first.user._id, first.table.privateCode], [owner.id, room.privateCode]);
  assert.equal((await answer(stranger, first, ChallengeFlag.accept)).status, 400);
  await answer(friend, first, ChallengeFlag.wait);
  assert.equal(pending()[0].challengeId, first.challenge._id);
  for (const _ of range(2)) assert.equal((await answer(friend, first, ChallengeFlag.decline)).status, 200);
  assert.deepEqual(pending(), []);
  assert.deepEqual((await answer(friend, await challenge(), ChallengeFlag.accept)).data, { flag: 4 });
  assert.deepEqual(
    (await heard(owner, Event.challenge)).map(({ flag }) => flag),
    [ChallengeFlag.wait, ChallengeFlag.decline],
  );

  command("account", { user: friend.id, patch: { buildVersion: "1.8.0" } });
  const mismatched = await challenge();
  assert.deepEqual([mismatched.message, mismatched.isOlderVersion], ["version_mismatch", true]);
  assert.equal((await answer(friend, mismatched, ChallengeFlag.accept)).data.message, "version_mismatch");
  command("step", { ms: CHALLENGE_TIME });
  assert.deepEqual(pending(), []);

  const abandoned = await challenge();
  await owner.emit(Event.leaveRoom);
  assert.equal((await answer(friend, abandoned, ChallengeFlag.accept)).data.message, "user_remove_friend");
});

test("a replayable service draws the same codes and ids for the same seed, and others draw from the secure source", async (t) => {
  const drawn = async (options) => {
    const { room, players } = await openRoom(t, 1, options);
    return { code: room.privateCode, room: room.tableId, player: players[0].id };
  };
  const first = await drawn({ replayable: true });
  assert.deepEqual(await drawn({ replayable: true }), first);
  assert.notDeepEqual(await drawn({ replayable: true, seed: 2 }), first);

  t.mock.method(crypto, "randomInt", () => 314_159);
  t.mock.method(crypto, "randomBytes", (size) => Buffer.alloc(size, 7));
  syncBuiltinESMExports();
  t.after(() => (t.mock.restoreAll(), syncBuiltinESMExports()));
  assert.deepEqual(await drawn({}), { code: "314159", room: "07".repeat(12), player: "07".repeat(12) });
});
