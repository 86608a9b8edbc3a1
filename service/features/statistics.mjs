// The lifetime figures of the profile panels.
import { check } from "../base/check.mjs";
import { pickKeys } from "../base/values.mjs";
import { GameMode } from "../base/wire.mjs";

const MOST_ROUNDS = 5;
/** The place that the game reports for a computer game which the player left. */
const ABANDONED = 5;

const emptyRecord = () => ({
  // Public quick games, public classic games, and both kinds among friends.
  stats: [
    { played: 0, win: 0 },
    { played: 0, win: 0 },
    { qPlayed: 0, qWin: 0, cPlayed: 0, cWin: 0 },
  ],
  bidsMet: { totalRoundsPlayed: 0, bidsAchieved: 0 },
  win: 0,
  winStreak: 0,
  bestWinStreak: 0,
  totalWinningCoins: 0,
});

function countGame(account, { mode, rounds }, hasWon) {
  const kind = rounds === 1 ? "q" : "c";
  const [played, win] = mode === GameMode.friends ? [`${kind}Played`, `${kind}Win`] : ["played", "win"];
  account.stats[mode - 1][played]++;
  account.stats[mode - 1][win] += Number(hasWon);
  account.win += Number(hasWon);
  account.winStreak = hasWon ? account.winStreak + 1 : 0;
  account.bestWinStreak = Math.max(account.bestWinStreak, account.winStreak);
}

function countBids({ bidsMet }, bidsMetByRound) {
  bidsMet.totalRoundsPlayed += bidsMetByRound.length;
  bidsMet.bidsAchieved += bidsMetByRound.filter(Boolean).length;
}

export default function statistics(service) {
  service.accounts.addState(emptyRecord);
  // Whether the last computer game reported was finished, so that leaving it through its result reports it again.
  service.accounts.addState(() => ({ computerGameFinished: false }));
  service.accounts.addToCard((account) => pickKeys(account, Object.keys(emptyRecord())));

  service.on("gameFinished", ({ table, results }) => {
    for (const { account, rank, winnings, bidsMetByRound } of results) {
      countGame(account, table, rank === 1);
      countBids(account, bidsMetByRound);
      account.totalWinningCoins += winnings;
    }
  });
  service.on("gameAbandoned", ({ table, account }) => countGame(account, table, false));

  service.route("POST", "/user/record-computer-game", ({ account, body }) => {
    const bidsMetByRound = check.list(body.bidsMetByRound, MOST_ROUNDS).map(check.bool);
    const rank = check.int(body.rank, 1, ABANDONED);
    // Leaving through the result reports the finished game a second time, as left: its rounds are counted already.
    // A game that ended offline was never reported finished, so its rounds count when it is left.
    const repeated = rank === ABANDONED && bidsMetByRound.length === MOST_ROUNDS && account.computerGameFinished;
    account.computerGameFinished = rank !== ABANDONED;
    if (repeated) return;
    countBids(account, bidsMetByRound);
    if (rank !== ABANDONED) service.announce("computerGameFinished", { account, rank, bidsMetByRound });
  });
}
