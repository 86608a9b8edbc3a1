// What a player may see of a table. Nothing here gives away another hand.
import { pointsTable } from "./result.mjs";
import { nextSeat } from "./rules.mjs";
import { safeBid } from "./strategy.mjs";

const Status = { matchmaking: 1, running: 2 };
const RoundStatus = { dealing: 1, bidding: 1, bidsMade: 1, playing: 2, lastTrick: 2, scores: 3 };

/** The paid view of the cards that are still out: purchases left in this round, and seconds left of the last. */
export function counterOf({ service, state: { round } }, seat) {
  const allowed = service.config.game_config.remainingCardsInfoValues.length;
  return {
    cardCountersRemaining: allowed - (round?.viewsBought[seat] ?? 0),
    cardCounterExpiry: Math.max(0, Math.ceil(((round?.viewEnds[seat] ?? 0) - service.now) / 1000)),
  };
}

export const remainingCards = ({ hands }) => hands.flat().sort((a, b) => a - b);

export function playersOf(table) {
  return table.accounts.map((account, seat) => ({
    ...table.service.accounts.card(account),
    ...counterOf(table, seat),
    autoTurn: table.state.seats[seat].autoTurn,
  }));
}

function roundView(table, seat) {
  const { phase, round } = table.state;
  const { index, leader, bids, captured, trick } = round;
  // Between two phases it is nobody's turn, so the game must not take it for its own.
  const turn = ["bidsMade", "lastTrick"].includes(phase) ? nextSeat(seat) : round.turn;
  return {
    roundInfo: { roundIndex: index, roundStatus: RoundStatus[phase], roundUserIndex: leader, bids, captured },
    turnUserIndex: turn,
    timer: Math.min(table.turnTime, Math.max(0, round.deadline - table.service.now)),
    deck: round.hands[seat],
    safeBid: safeBid(round.hands[seat]),
    thrownCards: trick,
    thrownCardsUserSeq: trick.map((_, position) => nextSeat(leader, position)),
    remainingCards: counterOf(table, seat).cardCounterExpiry ? remainingCards(round) : [],
  };
}

/** All that the game needs to build the table again. */
export function resumeView(table, seat) {
  const { id, mode, lobbyId, rounds, privateCode, seats, round, finishedRounds } = table.state;
  const players = playersOf(table);
  players[seat].chatMuteUserIds = table.accounts[seat].chatMuteUserIds;
  return {
    tableId: id,
    mode,
    lobbyId,
    rounds,
    privateCode,
    status: table.hasStarted ? Status.running : Status.matchmaking,
    matchmakingStarted: true,
    firstGame: seats[seat].isFirstGame,
    players,
    ...(finishedRounds.length && { pointsTable: pointsTable(finishedRounds) }),
    ...(round && roundView(table, seat)),
  };
}
