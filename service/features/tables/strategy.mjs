// How the service bids and plays for a seat. It sees what a player there would: one hand, and the cards played.
import { range, sum } from "../../base/values.mjs";
import { HAND_SIZE, HIGHEST_BID, LOWEST_BID, Rank, SEATS, SPADES } from "./rules.mjs";
import { beats, highCard, houseOf, legalCards, ofHouse, rankOf } from "./rules.mjs";

const SIDE_HOUSES = [1, 2, 3];

const holds = (cards, rank) => cards.some((card) => rankOf(card) === rank);

/** Honours win while everybody still follows, which a long house makes unlikely. */
function sideTricks(cards) {
  const ace = holds(cards, Rank.ace) ? (cards.length <= 5 ? 1 : 0.6) : 0;
  const king = holds(cards, Rank.king) && cards.length >= 2 && cards.length <= 4 ? 0.7 : 0;
  const queen = holds(cards, Rank.queen) && cards.length === 3 ? 0.3 : 0;
  return ace + king + queen;
}

/** An honour needs a lower spade to guard it against each higher one; spare spades trump short houses or outlast. */
function trumpTricks(hand) {
  const spades = ofHouse(hand, SPADES);
  const honours = [Rank.ace, Rank.king, Rank.queen].filter(
    (rank, above) => holds(spades, rank) && spades.length > above,
  );
  const shortness = sum(SIDE_HOUSES.map((house) => Math.max(0, 2.5 - ofHouse(hand, house).length)));
  const length = Math.max(0, spades.length - 4);
  return 0.9 * honours.length + Math.min(spades.length - honours.length, 0.7 * shortness + length);
}

export function safeBid(hand) {
  const tricks = trumpTricks(hand) + sum(SIDE_HOUSES.map((house) => sideTricks(ofHouse(hand, house))));
  return Math.min(HIGHEST_BID, Math.max(LOWEST_BID, Math.floor(tricks + 0.35)));
}

const worth = (card) => rankOf(card) + (houseOf(card) === SPADES ? HAND_SIZE : 0);
const cheapest = (cards) => cards.reduce((best, card) => (worth(card) < worth(best) ? card : best));

/** `played` holds every card of the round that has left a hand, the open trick included. */
export function chooseCard(hand, trick, played) {
  const unseen = range(SEATS * HAND_SIZE).filter((card) => !hand.includes(card) && !played.includes(card));
  const isMaster = (card) => ofHouse(unseen, houseOf(card)).every((other) => other < card);
  const legal = legalCards(hand, trick);
  const masters = legal.filter(isMaster);

  if (!trick.length) {
    if (masters.length) return cheapest(masters);
    // Emptying the shortest house prepares for trumping it.
    const houses = SIDE_HOUSES.map((house) => ofHouse(hand, house)).filter((cards) => cards.length);
    return cheapest(houses.sort((a, b) => a.length - b.length)[0] ?? hand);
  }

  const isContested = trick.length < SEATS - 1 && houseOf(legal[0]) === houseOf(trick[0]);
  const sureWinners = masters.filter((card) => beats(card, highCard(trick)));
  if (isContested && sureWinners.length) return cheapest(sureWinners);
  const spare = legal.filter((card) => !isMaster(card));
  return cheapest(spare.length ? spare : legal);
}
