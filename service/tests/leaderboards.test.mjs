import assert from "node:assert/strict";
import test from "node:test";

import { newFolder, openService } from "./support.mjs";

const DAY = 24 * 3600 * 1000;
const post = async (player, path, body) => (await player.call("POST", `/leaderboard/${path}`, body)).body.data;
const board = (player, type, pageNumber = 0) => post(player, "get", { type, pageNumber, pageSize: 20 });

test("the boards rank what finished games paid, among the computer players", async (t) => {
  const { service, player } = await openService(t);
  const asha = await player({ name: "Asha" });
  const before = await board(asha, 1);
  assert.deepEqual([before.userInfo.rank, before.nextResetTime], [-1, 12 * 3600]);

  const results = [
    { account: service.accounts.byId(asha.id), rank: 1, winnings: 90000, bidsMetByRound: [], report: {} },
  ];
  service.announce("gameFinished", { table: { mode: 1, rounds: 1, lobbyId: 1 }, results });
  for (const type of [1, 2]) {
    const { highScores, userInfo } = await board(asha, type);
    assert.deepEqual([highScores[0].name, userInfo.rank, userInfo.score], ["Asha", 1, 90000]);
    assert.equal((await board(asha, type, 4)).highScores.at(-1).rank, 100);
  }
  assert.equal((await asha.call("POST", "/leaderboard/get", { type: 3, pageNumber: 0, pageSize: 20 })).status, 400);
});

test("a day and a week end in history and in prizes that pay their winner once", async (t) => {
  const { command, player, config } = await openService(t);
  const [mira, asha] = [await player(), await player({ cash: 0 })];
  command("winOnLeaderboards", { user: asha.id, coins: 90000 });

  command("step", { ms: DAY });
  assert.deepEqual([(await board(asha, 1)).userInfo.rank, (await board(asha, 2)).userInfo.rank], [-1, 1]);
  command("step", { ms: 6 * DAY });
  const dates = async (type) => (await post(asha, "getHistory", { type, pageNumber: 0 })).map((b) => b.leaderboardDate);
  assert.deepEqual(await dates(1), ["8 Jan 2030", "7 Jan 2030"]);
  assert.deepEqual(await dates(2), ["7 Jan - 13 Jan 2030"]);
  assert.deepEqual((await asha.profile()).leaderboardPlacements, [2, 0, 0, 0, 0]);

  const [{ _id }] = await post(asha, "getPrizes", { claimed: false });
  const claim = async (by) => (await by.call("PUT", "/leaderboard/claimPrize", { _id })).status;
  assert.deepEqual([await claim(mira), await claim(asha), await claim(asha)], [400, 200, 400]);
  assert.equal((await asha.profile()).cash, config.game_config.leaderboard.weekly[0]);
});

test("a deleted account gives up its place, and with it the prize", async (t) => {
  const { service, command, player } = await openService(t);
  const [mira, asha] = [await player(), await player()];
  command("winOnLeaderboards", { user: mira.id, coins: 90000 });
  command("winOnLeaderboards", { user: asha.id, coins: 80000 });
  service.accounts.erase(service.accounts.byId(mira.id), { name: "Deleted" });

  assert.equal((await board(asha, 1)).userInfo.rank, 1);
  command("step", { ms: DAY });
  assert.equal((await post(asha, "getPrizes", { claimed: false }))[0].rank, 1);
});

test("a day that ended while the service was off is closed when it starts", async (t) => {
  const state = newFolder();
  const first = await openService(t, { state });
  const { _id: user } = first.command("createAccount");
  first.command("winOnLeaderboards", { user, coins: 90000 });

  const { command } = await openService(t, { state, now: first.service.now + DAY });
  command("step", { ms: 0 });
  assert.equal(command("account", { user }).leaderboardPrizes.length, 1);
});
