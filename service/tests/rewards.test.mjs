import assert from "node:assert/strict";
import test from "node:test";

import { Event } from "../base/wire.mjs";
import { openService } from "./support.mjs";

const DAY = 86_400_000;
const [FREE, VIDEO] = [0, 1];

test("a spin keeps its slot until it is claimed, pays once, and comes back after a day", async (t) => {
  const { config, player, command } = await openService(t);
  const asha = await player({ coins: 0, cash: 4 });
  const ask = async (type) => (await asha.call("POST", "/daily_spin/get", { type })).body;
  const claim = async ({ data }) => (await asha.call("POST", "/daily_spin/claim", { dailySpinId: data._id })).body;

  assert.equal((await ask(VIDEO)).message, "no_spins_left");
  const first = await ask(FREE);
  for (let i = 0; i < 5; i++) assert.equal((await ask(FREE)).data.slot, first.data.slot);
  const granted = await ask(FREE);
  assert.equal((await claim(first)).message, "nothing_to_claim");
  const coins = config.lucky_spin.slots[granted.data.slot - 1].prizeAmount;
  assert.deepEqual((await claim(granted)).data, { coins, cash: 4, dailySpinTimeLeft: 86400, dailySpinAdsLeft: 3 });
  assert.equal((await claim(granted)).message, "nothing_to_claim");
  assert.equal((await ask(FREE)).message, "too_early");

  for (const left of [2, 1, 0]) assert.equal((await claim(await ask(VIDEO))).data.dailySpinAdsLeft, left);
  assert.equal((await ask(VIDEO)).message, "no_spins_left");
  command("step", { ms: DAY });
  assert.equal((await claim(await ask(FREE))).data.dailySpinAdsLeft, 3);
});

test("the ladder pays each step once, and starts again a day after its first", async (t) => {
  const { config, player, command } = await openService(t);
  const asha = await player({ coins: 0, cash: 0 });
  const claim = async () => (await asha.call("POST", "/free_coins/claim", { dailySpinId: "" })).body;

  let last;
  for (const _ of config.free_coins.slots) {
    last = await claim();
    command("step", { ms: 100_000 });
  }
  assert.deepEqual(last.data, { coins: 2050, cash: 5, freeCoinTimeLeft: 86000, freeCoinAdsViewed: 5 });
  assert.equal((await claim()).message, "nothing_to_claim");
  command("step", { ms: DAY - 500_000 });
  assert.equal((await claim()).data.freeCoinAdsViewed, 1);
});

test("a task pays once, when it is done, and on its own day only", async (t) => {
  const { player, command } = await openService(t);
  const asha = await player({ coins: 0, cash: 0 });
  const list = async () => (await asha.call("GET", "/user/task/list")).body.data;
  const claim = async ({ _id }) => (await asha.call("PUT", `/user/task/claim/${_id}`)).body;
  const play = () => asha.call("POST", "/user/record-computer-game", { rank: 2, bidsMetByRound: Array(5).fill(true) });

  await play();
  assert.deepEqual(await asha.news(), [{ number: Event.notificationBadge, payload: { data: { type: "task" } } }]);
  const [online, bids, , computer] = (await list()).dailyTasksRewards;
  assert.equal((await claim(online)).message, "nothing_to_claim");
  assert.deepEqual((await claim(bids)).data, { coins: 300, cash: 0, isTaskNotification: true });
  assert.equal((await claim(bids)).message, "nothing_to_claim");

  command("step", { ms: (await list()).refreshTime * 1000 });
  assert.equal((await asha.call("PUT", "/user/task/counter", { type: "online_game" })).status, 400);
  await asha.call("PUT", "/user/task/counter", { type: "rate_game" });
  assert.equal((await asha.profile()).isTaskNotification, false);
  assert.equal((await claim((await list()).onetimeTasksRewards[0])).data.coins, 800);
  await play();
  assert.equal((await claim(computer)).message, "nothing_to_claim");
});
