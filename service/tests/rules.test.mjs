import assert from "node:assert/strict";
import test from "node:test";

import { configuration } from "../../assets/config/index.mjs";
import { Random } from "../base/random.mjs";
import { range, sum } from "../base/values.mjs";
import { deal, highCard, legalCards, nextSeat, prizeFor, ranking, score } from "../features/tables/rules.mjs";
import { chooseCard, safeBid } from "../features/tables/strategy.mjs";

const cards = (text) =>
  (text.match(/\S\S/g) ?? []).map(([rank, house]) => 13 * "shcd".indexOf(house) + "23456789TJQKA".indexOf(rank));

test("a card must follow, and must win where it can", () => {
  for (const [trick, hand, legal] of [
    ["", "2s Kh", "2s Kh"],
    ["5h", "2h Kh As", "Kh"],
    ["Ah 9c", "2h 3h As", "2h 3h"],
    ["5h 3s", "2h Kh As", "2h Kh"],
    ["Qh", "2s As Ac", "2s As"],
    ["5h 9s", "4s Js Ac", "Js"],
    ["5h 9s", "4s Ac", "4s Ac"],
    ["7s", "2s As 3d", "As"],
    ["7s", "2s 3d", "2s"],
    ["7s", "Ah 3d", "Ah 3d"],
  ]) {
    assert.deepEqual(legalCards(cards(hand), cards(trick)), cards(legal), `${trick} / ${hand}`);
  }
  assert.deepEqual([highCard(cards("Td 2s Ah Ad")), highCard(cards("3d Ah 4d Kc"))], cards("2s 4d"));
});

test("scores add up in tenths, and a shared place shares its prizes", () => {
  assert.deepEqual([score(3, 3), score(3, 5), score(4, 2)], [3, 3.2, -3.8]);
  for (const [captured, places, prizes] of [
    [
      [2, 5, 3, 1],
      [3, 1, 2, 4],
      [50, 200, 110, 0],
    ],
    [
      [4, 4, 3, 2],
      [1, 1, 3, 4],
      [155, 155, 50, 0],
    ],
    [
      [5, 4, 2, 2],
      [1, 2, 3, 3],
      [200, 110, 25, 25],
    ],
  ]) {
    const ranks = ranking(range(3).map(() => ({ bids: [2, 2, 2, 2], captured })));
    const bySeat = range(4).map((seat) => ranks.find(({ index }) => index === seat).rank);
    assert.deepEqual(bySeat, places);
    assert.deepEqual(
      bySeat.map((rank) => prizeFor(rank, ranks, [200, 110, 50])),
      prizes,
    );
  }
});

test("computer players bid boldly enough, make most bids, and beat one who plays at random", () => {
  const random = new Random(1);
  const rounds = range(400).map((round) => {
    const hands = deal(random, configuration.cards_predefined_condition.card_condition);
    const [bids, captured, played] = [hands.map(safeBid), [0, 0, 0, 0], []];
    for (let leader = round % 4; played.length < 52; captured[leader]++) {
      const trick = [];
      for (const seat of range(4).map((steps) => nextSeat(leader, steps))) {
        const hand = hands[seat].filter((card) => !played.includes(card));
        const card = seat === 0 ? random.pick(legalCards(hand, trick)) : chooseCard(hand, trick, played);
        assert.ok(legalCards(hand, trick).includes(card));
        trick.push(card);
        played.push(card);
      }
      leader = nextSeat(leader, trick.indexOf(highCard(trick)));
    }
    return { bids, captured };
  });
  const mean = (measure) => sum(rounds.map(measure)) / rounds.length;
  const [tricksBid, bidsMade] = [mean(({ bids }) => sum(bids)), mean(({ bids, captured }) => captured[1] >= bids[1])];
  assert.ok(tricksBid > 9 && bidsMade > 0.8, `${tricksBid} tricks bid, ${bidsMade} of the bids made`);
  assert.equal(ranking(rounds).at(-1).index, 0);
});
