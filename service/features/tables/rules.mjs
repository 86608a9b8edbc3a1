// The rules of the game, as plain functions. A card is 0 to 51: thirteen to a house, from the two up; spades come first.
import { range, sum } from "../../base/values.mjs";

export const SEATS = 4;
export const HAND_SIZE = 13;
export const LOWEST_BID = 1;
export const HIGHEST_BID = 8;
export const SPADES = 0;
export const Rank = { jack: 9, queen: 10, king: 11, ace: 12 };

const MOST_DEALS = 1000;
const HOUSE_LIMITS = ["maxSpades", "maxHearts", "maxClubs", "maxDiamonds"];

export const houseOf = (card) => Math.floor(card / HAND_SIZE);
export const rankOf = (card) => card % HAND_SIZE;
export const ofHouse = (cards, house) => cards.filter((card) => houseOf(card) === house);
export const nextSeat = (seat, steps = 1) => (seat + steps) % SEATS;

export const beats = (card, high) => (houseOf(card) === houseOf(high) ? card > high : houseOf(card) === SPADES);

export const highCard = (trick) => trick.reduce((high, card) => (beats(card, high) ? card : high));

/** Follow the house that was led, and win the trick where that is possible. */
export function legalCards(hand, trick) {
  if (!trick.length) return hand;
  const following = ofHouse(hand, houseOf(trick[0]));
  const candidates = following.length ? following : hand;
  const winners = candidates.filter((card) => beats(card, highCard(trick)));
  return winners.length ? winners : candidates;
}

function isFair(hand, limits) {
  const count = (rank) => hand.filter((card) => rankOf(card) === rank).length;
  const trumps = ofHouse(hand, SPADES).length;
  return (
    count(Rank.ace) <= limits.maxAces &&
    count(Rank.king) <= limits.maxKings &&
    trumps >= limits.minTrump &&
    trumps <= limits.maxTrumps &&
    HOUSE_LIMITS.every((limit, house) => ofHouse(hand, house).length <= limits[limit])
  );
}

/** Four hands within the limits, or any four when the limits cannot be met. */
export function deal(random, limits) {
  for (let attempt = 1; ; attempt++) {
    const deck = random.shuffled(range(SEATS * HAND_SIZE));
    const hands = range(SEATS).map(() => deck.splice(0, HAND_SIZE));
    if (attempt === MOST_DEALS || hands.every((hand) => isFair(hand, limits))) return hands;
  }
}

const tenths = (bid, tricks) => (tricks >= bid ? 10 * bid + tricks - bid : tricks - 10 * bid);

export const score = (bid, tricks) => tenths(bid, tricks) / 10;

/** The seats from first to last after these rounds. Equal totals share a place. */
export function ranking(rounds) {
  const totals = range(SEATS).map((seat) =>
    sum(rounds.map(({ bids, captured }) => tenths(bids[seat], captured[seat]))),
  );
  const entries = totals.map((total, index) => ({
    index,
    points: total / 10,
    rank: 1 + totals.filter((other) => other > total).length,
    tie: totals.filter((other) => other === total).length > 1,
  }));
  return entries.sort((a, b) => a.rank - b.rank);
}

/** Those who share a place share the prizes of the places that they cover. */
export function prizeFor(rank, ranks, prizes) {
  const sharers = ranks.filter((entry) => entry.rank === rank).length;
  return Math.floor(sum(prizes.slice(rank - 1, rank - 1 + sharers)) / sharers);
}
