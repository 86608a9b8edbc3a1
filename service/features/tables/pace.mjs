/** The game queues nothing, so every pause that its animations need is the service's. Milliseconds; pairs are ranges. */
export const Pace = Object.freeze({
  /** How long a new table waits for people: longer while somebody who could join is online. */
  searchAlone: 1500,
  searchInCompany: 8000,
  computerArrives: [500, 1000],
  seatsShown: 500,
  stakesFly: 4000,
  deal: 10000,
  computerBids: [1000, 1800],
  computerPlays: [600, 1200],
  lastBidShown: 1000,
  trickCollected: 1500,
  lastTrickCollected: 3000,
  /** A move made in the last moment still has to travel. */
  grace: 1000,
  /** On top of the score table's own countdown. */
  scoresOpen: 500,
  /** A game that has resumed is building its table again. */
  rebuild: 1000,
  /** A finished table stays for the chat over its result. */
  afterGame: 5 * 60 * 1000,
});
