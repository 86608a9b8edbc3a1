// The online tables: what a player may ask of them, and what the profile says about them.
import { charge } from "../../base/accounts.mjs";
import { check, need } from "../../base/check.mjs";
import { patch } from "../../base/values.mjs";
import { Acknowledgement, Event, GameMode } from "../../base/wire.mjs";
import { computerPlayers } from "./computers.mjs";
import { Pace } from "./pace.mjs";
import { HIGHEST_BID, LOWEST_BID, legalCards } from "./rules.mjs";
import { chooseCard } from "./strategy.mjs";
import { Tables } from "./tables.mjs";
import { counterOf, playersOf, remainingCards, resumeView } from "./views.mjs";

const ROUNDS = { [GameMode.quick]: 1, [GameMode.classic]: 5 };
const TUTORIAL_FLAG_AFTER_FIRST_GAME = 2;

function join({ tables }, account, body, seatOptions) {
  const mode = check.oneOf(body.mode, [GameMode.quick, GameMode.classic]);
  const rounds = check.oneOf(body.rounds, [ROUNDS[mode]]);
  const { lobbyId, bet_coins: stake } = tables.lobby(body.lobbyId);
  need(account.coins >= stake, "not_enough_coins", { lobbyId });
  const table = tables.join(account, { mode, lobbyId, rounds }, seatOptions);
  return { tableId: table.state.id, players: playersOf(table) };
}

/** An account has one table at most, so the id in the request adds nothing. */
function resume(service, account) {
  if (!service.tables.isPlaying(account)) return { pointsTable: need(account.lastGame, "not_at_a_table").points };

  const { table, seat } = service.tables.placeOf(account);
  table.state.seats[seat].isWatching = true;
  service.push(account, table.hasStarted ? Event.rejoinRoom : Event.rejoinMatchMaking, {
    data: resumeView(table, seat),
  });
  service.sockets.hold(account, Pace.rebuild);
  table.wakeUp(service.now + Pace.rebuild);
  return new Acknowledgement(200);
}

function buyRemainingCards({ config, now, tables }, account) {
  const { table, seat } = tables.placeOf(account);
  const { phase, round } = table.state;
  need(phase === "playing", "no_cards_in_play");

  // The button stays live until it is answered, and a second tap must not buy again.
  if (round.viewEnds[seat] - now < Pace.grace) {
    need(counterOf(table, seat).cardCountersRemaining > 0, "limit_reached");
    const bought = round.viewsBought[seat];
    charge(account, { cash: config.game_config.remainingCardsInfoValuesArray[bought] });
    round.viewEnds[seat] = now + 1000 * config.game_config.remainingCardsInfoTimerArray[bought];
    round.viewsBought[seat]++;
  }
  return { ...counterOf(table, seat), remainingCards: remainingCards(round), cash: account.cash };
}

/** The game to resume, or the result to look at. */
function unfinishedBusiness({ tables }, account) {
  const { lastGame } = account;
  if (tables.isPlaying(account)) return { tableId: account.tableId, mode: tables.of(account).state.mode };
  if (!lastGame || lastGame.isSeen) return {};
  const { tableId, mode, points, players } = lastGame;
  return { tableId, mode, pointsTable: [points], lastGamePlayer: players };
}

/** By lobby: the people at its tables, and the computer players who could sit down there. */
function playerCounts(service, mode) {
  const computers = computerPlayers(service);
  return service.config.lobbies_config.lobbies.map(({ lobbyId, bet_coins: stake }) => {
    const tables = service.tables.all.filter(
      ({ state, isOver }) => !isOver && state.mode === mode && state.lobbyId === lobbyId,
    );
    const people = tables.flatMap((table) => table.accounts).filter(({ isComputer }) => !isComputer);
    return people.length + computers.filter(({ coins }) => coins >= stake).length;
  });
}

function addEvents(service) {
  const { tables } = service;
  const markResultSeen = ({ lastGame }) => void (lastGame && (lastGame.isSeen = true));

  service.event(Event.tableInit, ({ account, body }) =>
    "tableId" in body ? resume(service, account) : join(service, account, body),
  );
  service.event(Event.firstGame, ({ account, body }) => {
    const table = join(service, account, body, { isFirstGame: true });
    account.tutorialFlag = Math.max(account.tutorialFlag, TUTORIAL_FLAG_AFTER_FIRST_GAME);
    return table;
  });
  service.event(Event.makeBid, ({ account, body }) => {
    const { table, seat } = tables.placeOf(account);
    table.bid(seat, check.int(body.bid, LOWEST_BID, HIGHEST_BID));
  });
  service.event(Event.throwCard, ({ account, body }) => {
    const { table, seat } = tables.placeOf(account);
    table.play(seat, body.cardIndex);
  });
  service.event(Event.autoTurn, ({ account, body }) => {
    const { table, seat } = tables.placeOf(account);
    table.setAutoTurn(seat, check.bool(body.flag));
    return { flag: body.flag };
  });
  service.event(Event.buyRemainingCards, ({ account }) => buyRemainingCards(service, account));
  service.event(Event.viewResult, ({ account }) => markResultSeen(account));
  service.event(Event.leaveGame, ({ account }) => {
    tables.leave(account);
    markResultSeen(account);
  });
}

function addCommands(service) {
  service.command("stackDeal", ({ hands }) => void service.tables.stackedDeals.push(hands));
  service.command("delayTable", ({ account, ms }) => {
    const { table } = service.tables.placeOf(account);
    table.state.dueAt += ms;
    table.wakeUp();
  });
  service.command("table", (command) => {
    const { table, seat } = service.tables.placeOf(command.account);
    const { phase, round } = patch(table.state, command.patch);
    if (phase !== "playing" || round.turn !== seat) return { ...table.state, seat };
    const hand = round.hands[seat];
    return {
      ...table.state,
      seat,
      legal: legalCards(hand, round.trick),
      advice: chooseCard(hand, round.trick, round.played),
    };
  });
}

export default function tablesFeature(service) {
  service.tables = new Tables(service);
  service.accounts.addState(() => ({ tableId: "", lastGame: null }));
  service.accounts.addToProfile((account) => ({
    ...unfinishedBusiness(service, account),
    lobbiesPlayerCount: playerCounts(service, GameMode.quick),
    lobbiesClassicPlayerCount: playerCounts(service, GameMode.classic),
  }));
  service.on("started", () => computerPlayers(service));

  // A new connection has missed events, so it gets no more of them until it has asked to resume.
  for (const news of ["connected", "disconnected"]) {
    service.on(news, ({ account }) => {
      const table = service.tables.of(account);
      if (table) table.state.seats[table.seatOf(account)].isWatching = false;
    });
  }
  addEvents(service);
  addCommands(service);
}
