import assert from "node:assert/strict";
import test from "node:test";

import { Event, GameMode, LoginType } from "../base/wire.mjs";
import { openService } from "./support.mjs";

/** A guest and a signed-in player in a game that has started. */
async function openTable(t) {
  const { player, command } = await openService(t);
  const [guest, mira] = [await player({ coins: 5000 }), await player({ coins: 5000, loginType: LoginType.google })];
  for (const each of [guest, mira]) await each.emit(Event.tableInit, { mode: GameMode.quick, lobbyId: 0, rounds: 1 });
  while (command("table", { user: guest.id }).phase !== "staked") command("step", { ms: 500 });
  for (const each of [guest, mira]) await each.news();
  const seatOf = ({ id }) => command("table", { user: id }).seat;
  return { guest, mira, player, command, seatOf };
}

const payloads = async (player) => (await player.news()).map(({ payload }) => payload);

test("a message reaches the whole table under the sender's true seat, and nobody else", async (t) => {
  const { guest, mira, player, seatOf } = await openTable(t);
  const outsider = await player();
  await mira.emit(Event.inGameChat, { type: 3, index: 1, msg: "hi", senderIndex: seatOf(guest), receiverIndex: 1 });
  const said = { type: 3, index: 1, msg: "hi", senderIndex: seatOf(mira), receiverIndex: 1 };
  assert.deepEqual([await payloads(guest), await payloads(mira), await payloads(outsider)], [[said], [said], []]);
});

test("what is out of range, unpaid or not allowed is refused, and costs nothing", async (t) => {
  const { guest, mira, player, command } = await openTable(t);
  const outsider = await player();
  command("account", { user: guest.id, patch: { coins: 99, cash: 0 } });
  for (const [sender, event, body, refusal] of [
    [guest, Event.inGameChat, { type: 3, msg: "typed" }, "login_required"],
    [guest, Event.inGameChat, { type: 1, msg: "typed as a preset" }, "bad_request"],
    [mira, Event.inGameChat, { type: 3, msg: "x".repeat(321) }, "bad_request"],
    [mira, Event.inGameChat, { type: 2, index: 13 }, "bad_request"],
    [outsider, Event.inGameChat, { type: 2, index: 0 }, "not_at_a_table"],
    [guest, Event.gift, { giftId: 1, receiverIndex: 1 }, "not_enough_coins"],
    [guest, Event.gift, { giftId: 7, receiverIndex: 1 }, "not_enough_cash"],
    [guest, Event.gift, { giftId: 2, receiverIndex: 4 }, "bad_request"],
    [guest, Event.gift, { giftId: 99, receiverIndex: 1 }, "unknown_gift"],
    [guest, Event.userDetails, { friendId: outsider.id }, "unknown_player"],
  ]) {
    assert.equal((await sender.emit(event, body)).data.message, refusal, JSON.stringify(body));
  }
  assert.deepEqual(await mira.news(), []);
  assert.equal((await guest.profile()).coins, 99);
});

test("a mute comes back with a rejoin, to its owner only", async (t) => {
  const { guest, mira, seatOf } = await openTable(t);
  const mutesSeenBy = async (player) => {
    await player.emit(Event.tableInit, { tableId: "" });
    return (await payloads(player))[0].data.players[seatOf(guest)].chatMuteUserIds;
  };
  for (const mute of [true, false, true, true]) await guest.emit(Event.mutePlayer, { playerId: mira.id, mute });
  assert.deepEqual([await mutesSeenBy(guest), await mutesSeenBy(mira)], [[mira.id], undefined]);
});
