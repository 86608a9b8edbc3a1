import assert from "node:assert/strict";
import test from "node:test";

import { range, sum } from "../base/values.mjs";
import { Event, GameMode } from "../base/wire.mjs";
import { highCard, legalCards } from "../features/tables/rules.mjs";
import { newFolder, openService } from "./support.mjs";

const PURSE = { coins: 1000, cash: 10 };
const QUICK = { lobbyId: 0, mode: GameMode.quick, rounds: 1 };
const CLASSIC = { lobbyId: 0, mode: GameMode.classic, rounds: 5 };

/** Follows a game from its events alone, as the table on the screen does, and takes its turns. */
class Follower {
  log = [];
  isIdle = false;

  constructor(player, clock) {
    Object.assign(this, { player, clock });
  }

  all(number) {
    return this.log.filter((event) => event.number === number);
  }

  last(number) {
    return this.all(number).at(-1)?.payload;
  }

  async catchUp() {
    for (const event of await this.player.news()) {
      this.log.push({ ...event, time: this.clock.now });
      this.#read(event.number, event.payload);
    }
  }

  /** Returns whether there was a move to make. */
  async move() {
    if (this.isIdle || !this.duty || this.turn !== this.seat) return false;
    const body = this.duty === Event.makeBid ? { bid: 2 } : { cardIndex: legalCards(this.hand, this.trick)[0] };
    this.turn = undefined;
    assert.equal((await this.player.emit(this.duty, body)).status, 200);
    return true;
  }

  #read(number, payload) {
    const { players, roundInfo, deck, nextTurnUserIndex } = payload.data ?? payload;
    if (players) this.seat = players.findIndex(({ _id }) => _id === this.player.id);
    if (deck) Object.assign(this, { hand: deck, trick: [], duty: Event.makeBid });
    if (number === Event.roundStart) this.duty = Event.throwCard;
    if (number === Event.throwCard) {
      this.hand = this.hand.filter((card) => card !== payload.cardIndex);
      this.trick = payload.thrownCardLength ? [...this.trick, payload.cardIndex] : [];
      if (!this.hand.length) this.duty = undefined;
    }
    if (roundInfo || "turnUserIndex" in payload) this.turn = roundInfo?.roundUserIndex ?? nextTurnUserIndex;
    if (number === Event.rejoinRoom && roundInfo) {
      Object.assign(this, { turn: payload.data.turnUserIndex, trick: payload.data.thrownCards });
      this.duty = [Event.makeBid, Event.throwCard][roundInfo.roundStatus - 1];
    }
  }
}

async function openTables(t, options) {
  const opened = await openService(t, options);
  const { service, command } = opened;
  const follow = (player) => new Follower(player, service.clock);
  const sitDown = async (game, player) => {
    const follower = follow(player ?? (await opened.player(PURSE)));
    assert.equal((await follower.player.emit(Event.tableInit, game)).status, 200);
    return follower;
  };
  async function playUntil(followers, isDone = () => followers[0].last(Event.result)) {
    for (;;) {
      for (const follower of followers) await follower.catchUp();
      if (isDone()) return;
      const moved = await Promise.all(followers.map((follower) => follower.move()));
      if (!moved.includes(true)) command("step", { to: service.clock.nextTimer ?? assert.fail("the game stalls") });
    }
  }
  const stateOf = ({ player }) => command("table", { user: player.id });
  return { ...opened, lobby: opened.config.lobbies_config.lobbies[0], follow, sitDown, playUntil, stateOf };
}

test("a quick game runs in order, at the pace of the animations, and everything is counted", async (t) => {
  const { player, follow, playUntil, lobby, config } = await openTables(t);
  const me = follow(await player({ ...PURSE, xp: 99 }));
  assert.equal((await me.player.emit(Event.firstGame, QUICK)).data.players.length, 1);
  await playUntil([me]);

  assert.match(me.log.map(({ number }) => number).join(" "), /^(13 ){3}4 5 (6 ){4}7 (8 ){52}24 38 9 10$/);
  const gap = (from, to) => me.all(to)[0].time - me.all(from).at(-1).time;
  assert.deepEqual([gap(13, 4), gap(4, 5), gap(8, 9), gap(9, 10)], [500, 4000, 3000, 0]);
  assert.ok(gap(5, 6) >= 10000);
  assert.equal(me.last(Event.startGame).players[me.seat].coins, PURSE.coins);
  assert.ok(!("nextTurnUserIndex" in me.last(Event.makeBid)));

  const captured = [0, 0, 0, 0];
  const throws = me.all(Event.throwCard).map(({ payload, time }) => ({ ...payload, time }));
  assert.equal(new Set(throws.map(({ cardIndex }) => cardIndex)).size, 52);
  for (const first of range(13).map((trick) => 4 * trick)) {
    const trick = throws.slice(first, first + 4);
    const high = highCard(trick.map(({ cardIndex }) => cardIndex));
    const winner = trick.find(({ cardIndex }) => cardIndex === high).turnUserIndex;
    assert.deepEqual(
      trick.map(({ thrownCardLength }) => thrownCardLength),
      [1, 2, 3, 0],
    );
    assert.equal(trick[3].nextTurnUserIndex, winner);
    if (winner !== me.seat && first < 48) assert.ok(throws[first + 4].time - trick[3].time >= 1500);
    captured[winner]++;
  }

  const { pointsTable, playersWinCoins } = me.last(Event.roundEnd);
  const { rank } = pointsTable.ranking.ranks.find(({ index }) => index === me.seat);
  assert.deepEqual(pointsTable.rounds[0].captured, captured);
  assert.equal(sum(playersWinCoins), lobby.poll_coins);
  assert.equal(
    me.last(Event.result).players[me.seat].arenaPointsEarned,
    config.lobbies_config.arenaPoints.quick[rank][0],
  );

  const profile = await me.player.profile();
  assert.equal(profile.coins, PURSE.coins - lobby.bet_coins + playersWinCoins[me.seat]);
  assert.deepEqual(profile.stats[0], { played: 1, win: Number(rank === 1) });
  assert.deepEqual(
    [profile.tutorialFlag, profile.pendingLevelClaimFlag, profile.pointsTable],
    [2, true, [pointsTable]],
  );
  assert.deepEqual((await me.player.emit(Event.tableInit, { tableId: profile.tableId })).data, { pointsTable });
  await me.player.emit(Event.viewResult);
  assert.equal((await me.player.profile()).tableId, "");
});

test("people of one lobby and mode meet, and see one classic game from their own seats", async (t) => {
  const { sitDown, playUntil, stateOf } = await openTables(t);
  const [one, other, two] = [await sitDown(CLASSIC), await sitDown(QUICK), await sitDown(CLASSIC)];
  assert.notEqual(stateOf(one).id, stateOf(other).id);
  await playUntil([one, two]);

  const shared = ({ log }) => log.filter(({ number }) => number >= Event.makeBid && number <= Event.result);
  assert.deepEqual(shared(one), shared(two));
  assert.equal(new Set([...one.last(Event.roundInit).deck, ...two.last(Event.roundInit).deck]).size, 26);
  const bidders = one.all(Event.roundInit).map(({ payload }) => payload.roundInfo.roundUserIndex);
  assert.deepEqual(
    bidders,
    range(5).map((round) => (bidders[0] + round) % 4),
  );
  assert.deepEqual(
    one.all(Event.roundEnd).map(({ payload }) => payload.pointsTable.roundIndex),
    range(5),
  );
});

test("bad joins, bids and cards are refused", async (t) => {
  const { player, sitDown, playUntil, stateOf } = await openTables(t);
  const guest = await player(PURSE);
  const refusal = async (number, body) => (await guest.emit(number, body)).data.message;
  assert.equal(await refusal(Event.tableInit, { ...QUICK, lobbyId: 5 }), "not_enough_coins");
  assert.equal(await refusal(Event.tableInit, { ...QUICK, lobbyId: 99 }), "unknown_lobby");
  assert.equal(await refusal(Event.tableInit, { ...QUICK, rounds: 5 }), "bad_request");
  assert.equal(await refusal(Event.tableInit, { tableId: "" }), "not_at_a_table");

  const me = await sitDown(QUICK, guest);
  assert.equal(await refusal(Event.makeBid, { bid: 2 }), "not_your_turn");
  await playUntil([me], () => me.duty && me.turn === me.seat);
  assert.equal(await refusal(Event.makeBid, { bid: 9 }), "bad_request");
  assert.equal(await refusal(Event.throwCard, { cardIndex: me.hand[0] }), "not_your_turn");

  await playUntil([me], () => stateOf(me).legal?.length < me.hand.length);
  const heldBack = me.hand.find((card) => !stateOf(me).legal.includes(card));
  for (const cardIndex of [heldBack, me.trick[0], "1"]) {
    assert.equal(await refusal(Event.throwCard, { cardIndex }), "illegal_card");
  }
});

test("an idle turn is played when its time is up; two in a row switch auto-play on", async (t) => {
  const { sitDown, playUntil, config } = await openTables(t);
  const me = await sitDown(QUICK);
  me.isIdle = true;
  await playUntil([me], () => me.last(Event.autoTurn));
  assert.deepEqual(me.last(Event.autoTurn), { data: { flag: true } });

  async function waitForMyCard() {
    const seen = me.log.length;
    await playUntil([me], () => me.log.length > seen && me.log.at(-1).payload.turnUserIndex === me.seat);
    return me.log.at(-1).time - me.log.at(-2).time;
  }
  assert.ok((await waitForMyCard()) < 3000);
  assert.deepEqual((await me.player.emit(Event.autoTurn, { flag: false })).data, { flag: false });
  assert.ok((await waitForMyCard()) >= 1000 * config.game_config.cardThrowTimer);
});

test("a leaver loses the stake and the others play on; leaving the search is free", async (t) => {
  const { sitDown, playUntil, lobby, service } = await openTables(t);
  const [stayer, early, late] = [await sitDown(QUICK), await sitDown(QUICK), await sitDown(QUICK)];
  await early.player.emit(Event.leaveGame);
  await playUntil([stayer, late], () => late.duty === Event.throwCard && late.turn === late.seat);
  await late.player.emit(Event.leaveGame);
  await playUntil([stayer]);

  assert.deepEqual(await late.player.news(), []);
  assert.equal(stayer.last(Event.roundEnd).playersWinCoins[late.seat], 0);
  const [free, lost] = [await early.player.profile(), await late.player.profile()];
  assert.deepEqual([free.coins, free.stats[0].played], [PURSE.coins, 0]);
  assert.deepEqual(
    [lost.coins, lost.stats[0].played, lost.xp, lost.tableId],
    [PURSE.coins - lobby.bet_coins, 1, 0, ""],
  );
  await stayer.player.emit(Event.leaveGame);
  assert.deepEqual(service.tables.all, []);
});

test("a game that is cut in any phase resumes as it stands, and can be finished", async (t) => {
  const { sitDown, playUntil, stateOf, command } = await openTables(t);
  const me = await sitDown(CLASSIC);
  for (const phase of [
    "searching",
    "seated",
    "staked",
    "dealing",
    "bidding",
    "bidsMade",
    "playing",
    "lastTrick",
    "scores",
  ]) {
    await playUntil([me], () => stateOf(me).phase === phase && (phase !== "playing" || me.trick.length === 2));
    const { hand, trick } = me;
    command("cut");
    const { tableId, mode } = await (await me.player.connect()).profile();
    assert.deepEqual([tableId, mode], [stateOf(me).id, GameMode.classic]);
    assert.deepEqual(await me.player.emit(Event.tableInit, { tableId }), { status: 200 });

    const seen = me.log.length;
    command("step", { ms: 999 });
    await me.catchUp();
    const [{ number, payload }, ...tooEarly] = me.log.slice(seen);
    assert.equal(number, ["searching", "seated"].includes(phase) ? Event.rejoinMatchMaking : Event.rejoinRoom, phase);
    assert.deepEqual([payload.data.deck, payload.data.thrownCards, tooEarly], [hand, trick, []], phase);
    if (phase === "playing") {
      const throwers = me.all(Event.throwCard).map(({ payload }) => payload.turnUserIndex);
      assert.deepEqual(payload.data.thrownCardsUserSeq, throwers.slice(-2));
    }
    if (phase === "scores") assert.deepEqual(payload.data.pointsTable, me.last(Event.roundEnd).pointsTable);
  }
  await playUntil([me]);
});

test("a restarted service goes on with the game, and tells a player nothing before the resume", async (t) => {
  const state = newFolder();
  const before = await openTables(t, { state });
  const me = await before.sitDown(QUICK);
  await before.playUntil([me], () => me.hand?.length === 9);
  before.service.close();

  const after = await openTables(t, { state, now: before.service.now + 60000 });
  me.player.use(after.service.gameSettings);
  await me.player.connect();
  after.command("step", { ms: 5000 });
  assert.deepEqual(await me.player.news(), []);
  await me.player.emit(Event.tableInit, { tableId: "" });
  await after.playUntil([me], () => me.last(Event.rejoinRoom));
  after.command("step", { ms: 1000 });
  await after.playUntil([me]);
  const won = me.last(Event.roundEnd).playersWinCoins[me.seat];
  assert.equal((await me.player.profile()).coins, PURSE.coins - after.lobby.bet_coins + won);
});

test("each look at the remaining cards has its price and its time, up to the round's limit", async (t) => {
  const { sitDown, playUntil, command, config } = await openTables(t);
  const { remainingCardsInfoValuesArray: prices, remainingCardsInfoTimerArray: times } = config.game_config;
  const me = await sitDown(QUICK);
  const buy = async () => (await me.player.emit(Event.buyRemainingCards)).data;
  assert.equal((await buy()).message, "no_cards_in_play");
  await playUntil([me], () => me.all(Event.throwCard).length === 5);

  const first = await buy();
  const played = me.all(Event.throwCard).map(({ payload }) => payload.cardIndex);
  assert.deepEqual(first, {
    cardCountersRemaining: prices.length - 1,
    cardCounterExpiry: times[0],
    remainingCards: range(52).filter((card) => !played.includes(card)),
    cash: PURSE.cash - prices[0],
  });
  assert.deepEqual(await buy(), first);

  const afterExpiry = async (cash) => {
    command("table", { patch: { round: { viewEnds: [0, 0, 0, 0] } } });
    command("account", { patch: { cash } });
    return buy();
  };
  assert.equal((await afterExpiry(prices[1] - 1)).message, "not_enough_cash");
  for (const price of prices.slice(1)) assert.equal((await afterExpiry(price)).cash, 0);
  assert.equal((await afterExpiry(100)).message, "limit_reached");
});

test("friends play in their own order, and again under the same id", async (t) => {
  const { player, follow, playUntil, service } = await openTables(t);
  const friends = [follow(await player(PURSE)), follow(await player(PURSE))];
  const accounts = friends.map(({ player }) => service.accounts.byId(player.id));
  for (const games of [1, 2]) {
    service.tables.start(accounts, { id: "room", mode: GameMode.friends, lobbyId: 0, rounds: 1, privateCode: "123" });
    await playUntil(friends, () => friends[0].all(Event.result).length === games);
    assert.deepEqual([friends[1].seat, friends[1].last(Event.startGame).tableId], [1, "room"]);
    assert.equal((await friends[1].player.profile()).stats[2].qPlayed, games);
  }
});
