import { credit } from "../../base/accounts.mjs";
import { need } from "../../base/check.mjs";
import { range } from "../../base/values.mjs";
import { Event, GameMode } from "../../base/wire.mjs";
import { findComputer } from "./computers.mjs";
import { Pace } from "./pace.mjs";
import { finishGame, pointsTable } from "./result.mjs";
import { SEATS, deal, highCard, legalCards, nextSeat, score } from "./rules.mjs";
import { chooseCard, safeBid } from "./strategy.mjs";
import { playersOf } from "./views.mjs";

/** After this many time-outs in a row, auto-play spares the others the wait. */
const MISSED_TURNS_ALLOWED = 2;

const BEFORE_THE_STAKES = ["searching", "seated"];
const TURN_PHASES = ["bidding", "playing"];

/**
 * One game, from the search to the result. It is always in one phase with one timer, and all of it is plain data in
 * `state`, so a restarted service goes on where it stopped.
 */
export class Table {
  #cancelTimer;

  /** What each phase does when its time is up. */
  #whenDue = {
    searching: () => this.#seatComputer(),
    seated: () => this.#takeStakes(),
    staked: () => this.#deal(),
    dealing: () => this.#openBidding(),
    bidding: () => this.#moveForSeat(),
    bidsMade: () => this.#openPlay(),
    playing: () => this.#moveForSeat(),
    lastTrick: () => this.#endRound(),
    scores: () => this.#deal(),
    over: () => this.service.tables.remove(this),
  };

  constructor(service, state) {
    this.service = service;
    this.state = state;
  }

  get lobby() {
    return this.service.tables.lobby(this.state.lobbyId);
  }

  /** By seat, those who have left included. */
  get accounts() {
    return this.state.seats.map(({ id }) => this.service.accounts.byId(id));
  }

  get hasStarted() {
    return !BEFORE_THE_STAKES.includes(this.state.phase);
  }

  get isOver() {
    return this.state.phase === "over";
  }

  /** -1 for one who is not, or no longer, at the table. */
  seatOf(account) {
    return this.state.seats.findIndex(({ id, hasLeft }) => id === account._id && !hasLeft);
  }

  /** To everybody who has this table on the screen. A function gives each seat its own payload. */
  broadcast(number, payload) {
    this.accounts.forEach((account, seat) => {
      if (!this.state.seats[seat].isWatching) return;
      this.service.push(account, number, typeof payload === "function" ? payload(seat) : payload);
    });
  }

  /** The milliseconds that a player has for the move which is due. */
  get turnTime() {
    const { bidSelectTimer, cardThrowTimer } = this.service.config.game_config;
    return 1000 * (["dealing", "bidding"].includes(this.state.phase) ? bidSelectTimer : cardThrowTimer);
  }

  /** Sets the timer, for no earlier than `time`. */
  wakeUp(time = 0) {
    this.stop();
    this.state.dueAt = Math.max(this.state.dueAt, time);
    this.#cancelTimer = this.service.at(this.state.dueAt, () => this.#whenDue[this.state.phase]());
  }

  /** After a restart nobody is watching, and a turn that was running begins again. */
  restore() {
    const { phase, round, seats } = this.state;
    for (const seat of seats) seat.isWatching = false;
    if (TURN_PHASES.includes(phase)) this.#passTurn(phase, round.turn);
    else this.wakeUp();
  }

  stop() {
    this.#cancelTimer?.();
  }

  #enter(phase, pause) {
    const delay = Array.isArray(pause) ? this.service.random.between(...pause) : pause;
    Object.assign(this.state, { phase, dueAt: this.service.now + delay });
    this.wakeUp();
  }

  // Seats

  /** Computer players take what is still empty after the pause. */
  search(pause) {
    if (this.state.seats.length < SEATS) return this.#enter("searching", pause);
    const { seats, mode } = this.state;
    // Turning the whole table keeps everybody's neighbours where they appeared.
    if (mode !== GameMode.friends) seats.push(...seats.splice(0, this.service.random.between(0, SEATS - 1)));
    this.#enter("seated", Pace.seatsShown);
  }

  seat(account, { isFirstGame = false } = {}) {
    const isWatching = this.service.sockets.isOnline(account);
    this.state.seats.push({
      id: account._id,
      isFirstGame,
      isWatching,
      hasLeft: false,
      autoTurn: false,
      missedTurns: 0,
    });
    account.tableId = this.state.id;
    account.lastGame = null;
  }

  announceSeats() {
    this.broadcast(Event.playerJoin, { tableId: this.state.id, players: playersOf(this) });
  }

  #seatComputer() {
    this.seat(findComputer(this.service, this.lobby.bet_coins, this.accounts));
    this.search(Pace.computerArrives);
    this.announceSeats();
  }

  /** Once the stakes are in, the stake is lost and the service plays the seat to the end. */
  leave(account) {
    const { seats } = this.state;
    const seat = this.seatOf(account);
    account.tableId = "";
    if (this.hasStarted) Object.assign(seats[seat], { hasLeft: true, isWatching: false });
    else seats.splice(seat, 1);
    if (this.hasStarted && !this.isOver) this.service.announce("gameAbandoned", { table: this.state, account });

    if (this.accounts.every((other) => other.isComputer || this.seatOf(other) < 0)) this.service.tables.remove(this);
    else if (this.hasStarted) this.#retime(seat);
    else {
      this.search(Pace.computerArrives);
      this.announceSeats();
    }
  }

  setAutoTurn(seat, flag) {
    Object.assign(this.state.seats[seat], { autoTurn: flag, missedTurns: 0 });
    this.#retime(seat);
  }

  #takeStakes() {
    // The game takes the stake off the coins it is sent.
    this.broadcast(Event.startGame, { tableId: this.state.id, players: playersOf(this) });
    for (const account of this.accounts) credit(account, { coins: -Math.min(account.coins, this.lobby.bet_coins) });
    this.state.firstBidder = this.service.random.between(0, SEATS - 1);
    this.#enter("staked", Pace.stakesFly);
    this.service.announce("gameStarted", { table: this.state, accounts: this.accounts });
  }

  // Turns

  #isAutomatic(seat) {
    const { autoTurn, hasLeft } = this.state.seats[seat];
    return autoTurn || hasLeft || this.accounts[seat].isComputer;
  }

  #isTurnOf(seat, phases = TURN_PHASES) {
    return phases.includes(this.state.phase) && this.state.round.turn === seat;
  }

  #passTurn(phase, seat, pause = 0) {
    const { state } = this;
    state.phase = phase;
    Object.assign(state.round, { turn: seat, deadline: this.service.now + this.turnTime });
    this.#retime(seat, pause);
  }

  #retime(seat, pause = 0) {
    if (!this.#isTurnOf(seat)) return;
    const { now, random } = this.service;
    const { phase, round } = this.state;
    if (!this.#isAutomatic(seat)) return this.#enter(phase, round.deadline + Pace.grace - now);
    this.#enter(phase, pause + random.between(...(phase === "bidding" ? Pace.computerBids : Pace.computerPlays)));
  }

  #moveForSeat() {
    const { phase, round, seats } = this.state;
    const seat = seats[round.turn];
    if (!this.#isAutomatic(round.turn) && ++seat.missedTurns >= MISSED_TURNS_ALLOWED) {
      seat.autoTurn = true;
      if (seat.isWatching) this.service.push(this.accounts[round.turn], Event.autoTurn, { data: { flag: true } });
    }
    const hand = round.hands[round.turn];
    if (phase === "bidding") this.#placeBid(safeBid(hand));
    else this.#layCard(chooseCard(hand, round.trick, round.played));
  }

  // Bids

  #deal() {
    const { state, service } = this;
    const index = state.finishedRounds.length;
    const hands =
      service.tables.stackedDeals.shift() ??
      deal(service.random, service.config.cards_predefined_condition.card_condition);
    const leader = nextSeat(state.firstBidder, index);
    const zeros = () => range(SEATS).map(() => 0);
    state.round = {
      index,
      hands,
      leader,
      turn: leader,
      bids: zeros(),
      captured: zeros(),
      trick: [],
      played: [],
      viewsBought: zeros(),
      viewEnds: zeros(),
    };
    this.#enter("dealing", Pace.deal);
    state.round.deadline = state.dueAt + this.turnTime;
    this.broadcast(Event.roundInit, (seat) => ({
      deck: hands[seat],
      safeBid: safeBid(hands[seat]),
      roundInfo: { roundIndex: index, roundUserIndex: leader },
      timer: this.turnTime,
    }));
  }

  #openBidding() {
    const { round } = this.state;
    this.#passTurn("bidding", round.leader);
    if (round.earlyBid) this.#placeBid(round.earlyBid);
  }

  bid(seat, bid) {
    need(this.#isTurnOf(seat, ["dealing", "bidding"]), "not_your_turn");
    this.state.seats[seat].missedTurns = 0;
    // One who resumes during the deal is asked at once, while the others still watch the cards fly.
    if (this.state.phase === "dealing") this.state.round.earlyBid = bid;
    else this.#placeBid(bid);
  }

  #placeBid(bid) {
    const { round } = this.state;
    const seat = round.turn;
    round.bids[seat] = bid;
    const next = round.bids.every(Boolean) ? undefined : nextSeat(seat);
    this.broadcast(Event.makeBid, { bid, turnUserIndex: seat, nextTurnUserIndex: next });
    if (next === undefined) this.#enter("bidsMade", Pace.lastBidShown);
    else this.#passTurn("bidding", next);
  }

  // Tricks

  #openPlay() {
    const { index, leader, bids, captured } = this.state.round;
    this.broadcast(Event.roundStart, { roundInfo: { roundIndex: index, roundUserIndex: leader, bids, captured } });
    this.#passTurn("playing", leader);
  }

  play(seat, card) {
    need(this.#isTurnOf(seat, ["playing"]), "not_your_turn");
    const { hands, trick } = this.state.round;
    need(legalCards(hands[seat], trick).includes(card), "illegal_card");
    this.state.seats[seat].missedTurns = 0;
    this.#layCard(card);
  }

  #layCard(card) {
    const { round } = this.state;
    const seat = round.turn;
    round.hands[seat] = round.hands[seat].filter((other) => other !== card);
    round.trick.push(card);
    round.played.push(card);

    const isComplete = round.trick.length === SEATS;
    if (isComplete) {
      round.leader = nextSeat(round.leader, round.trick.indexOf(highCard(round.trick)));
      round.captured[round.leader]++;
      round.trick = [];
    }
    const next = isComplete ? round.leader : nextSeat(seat);
    this.broadcast(Event.throwCard, {
      cardIndex: card,
      turnUserIndex: seat,
      nextTurnUserIndex: next,
      thrownCardLength: round.trick.length,
    });
    if (round.hands[next].length) this.#passTurn("playing", next, isComplete ? Pace.trickCollected : 0);
    else this.#enter("lastTrick", Pace.lastTrickCollected);
  }

  #endRound() {
    const { finishedRounds, round, rounds } = this.state;
    const { bids, captured } = round;
    finishedRounds.push({ bids, captured, scores: bids.map((bid, seat) => score(bid, captured[seat])) });
    if (finishedRounds.length === rounds) {
      this.#enter("over", Pace.afterGame);
      return finishGame(this);
    }
    this.broadcast(Event.roundEnd, { pointsTable: pointsTable(finishedRounds) });
    this.#enter("scores", 1000 * this.service.config.game_config.resultScreenTime + Pace.scoresOpen);
  }
}
