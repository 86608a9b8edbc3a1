import { credit } from "../../base/accounts.mjs";
import { Event } from "../../base/wire.mjs";
import { prizeFor, ranking } from "./rules.mjs";

export const pointsTable = (rounds) => ({ roundIndex: rounds.length - 1, rounds, ranking: { ranks: ranking(rounds) } });

/** Pays the prizes, lets the other features count the game, and tells the players. A leaver gets nothing. */
export function finishGame(table) {
  const { service, state, accounts } = table;
  const points = pointsTable(state.finishedRounds);
  const { ranks } = points.ranking;

  const bySeat = accounts.map((account, seat) => {
    const { rank, points } = ranks.find(({ index }) => index === seat);
    const winnings = state.seats[seat].hasLeft ? 0 : prizeFor(rank, ranks, table.lobby.rewards.coins);
    const bidsMetByRound = state.finishedRounds.map(({ bids, captured }) => captured[seat] >= bids[seat]);
    return { account, seat, rank, points, winnings, bidsMetByRound, report: {} };
  });
  const results = bySeat.filter(({ seat }) => !state.seats[seat].hasLeft);
  for (const { account, winnings } of results) credit(account, { coins: winnings });
  service.announce("gameFinished", { table: state, results });

  points.xp = bySeat.map(({ report }) => report.xpEarned ?? 0);
  const players = bySeat.map(({ account, report }) => ({ ...service.accounts.card(account), ...report }));
  for (const { account } of results.filter(({ account }) => !account.isComputer)) {
    account.lastGame = structuredClone({ tableId: state.id, mode: state.mode, points, players, isSeen: false });
  }
  table.broadcast(Event.roundEnd, { pointsTable: points, playersWinCoins: bySeat.map(({ winnings }) => winnings) });
  table.broadcast(Event.result, { tableId: state.id, players });
}
