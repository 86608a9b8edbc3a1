import { packs } from "./store.mjs";

const NO_LIMIT = -1;
/** Of the first three places, in stakes. Together they are the pot: the four stakes less a tenth. */
const PRIZE_SHARES = [2, 1.1, 0.5];

// A lobby hides from a player whose coins have reached its limit. `firstPack` is the smallest coin pack that it offers.
const LOBBIES = [
  { stake: 100, limit: NO_LIMIT, firstPack: 0, arenaPoints: 10 },
  { stake: 500, limit: 1_000_000, firstPack: 0, arenaPoints: 15 },
  { stake: 1_000, limit: NO_LIMIT, firstPack: 0, arenaPoints: 20 },
  { stake: 5_000, limit: NO_LIMIT, firstPack: 0, arenaPoints: 30 },
  { stake: 10_000, limit: NO_LIMIT, firstPack: 1, arenaPoints: 40 },
  { stake: 50_000, limit: NO_LIMIT, firstPack: 3, arenaPoints: 60 },
];

const shortened = (coins) => (coins < 10_000 ? `${coins}` : `${coins / 1000}K`);

function lobby({ stake, limit, firstPack }, lobbyId) {
  const prizes = PRIZE_SHARES.map((share) => Math.round(stake * share));
  return {
    lobbyId,
    limit,
    bet_coins: stake,
    poll_coins: prizes.reduce((sum, prize) => sum + prize),
    displayBet: shortened(stake),
    displayWin: shortened(prizes[0]),
    rewards: { coins: prizes },
    packIds: packs.coinsPack.slice(firstPack, firstPack + 3).map((pack) => pack.productId),
  };
}

/** By place, then by lobby. */
const arenaPoints = (factor) =>
  Object.fromEntries(
    [1, 0.6, 0.4, 0.2].map((share, i) => [i + 1, LOBBIES.map((each) => Math.round(each.arenaPoints * factor * share))]),
  );

export const lobbies = { lobbies: LOBBIES.map(lobby), arenaPoints: { quick: arenaPoints(1), classic: arenaPoints(4) } };

/** The online table's times, in seconds, and what each look at the remaining cards costs in cash and lasts. */
export const tableRules = {
  bidSelectTimer: 10,
  cardThrowTimer: 20,
  lastHandTimerForFirst: 1,
  lastHandTimerForRest: 0.5,
  lastHandOnTableTimer: 2,
  resultScreenTime: 5,
  rematchBtnTimer: 20,
  remainingCardsInfoValues: [1, 2, 3],
  remainingCardsInfoValuesArray: [1, 2, 3],
  remainingCardsInfoTimerArray: [30, 45, 60],
};
