// What a card is worth towards a bid, from the two to the ace.
const TRUMP_POINTS = [4, 4, 4, 4, 5, 5, 6, 6, 7, 8, 9, 11, 13];
const PLAIN_POINTS = [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 3, 6, 9];

export const cardPoints = [TRUMP_POINTS, PLAIN_POINTS, PLAIN_POINTS, PLAIN_POINTS].flat().map((point) => ({ point }));

/** The highest point sums of the bids 1 to 7; anything above bids 8. */
const brackets = (...ends) => [...ends, -1].map((end) => ({ end }));

export const dealing = {
  card_condition: {
    minTrump: 1,
    maxTrumps: 6,
    maxAces: 3,
    maxKings: 3,
    maxSpades: 6,
    maxHearts: 6,
    maxClubs: 6,
    maxDiamonds: 6,
  },
  // Bolder with each level. A seat that plays any legal card still makes about nine in ten of the middle bids.
  bidRange: {
    easy: brackets(35, 44, 52, 60, 67, 75, 83),
    mid: brackets(32, 41, 49, 57, 65, 72, 80),
    hard: brackets(29, 38, 46, 54, 62, 69, 77),
    user: brackets(27, 36, 45, 52, 60, 67, 75),
  },
};
