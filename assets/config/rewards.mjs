const HOUR = 3600;

export const loginRewards = { coins: 5000, cash: 10, fb_reward: 2000, apple_reward: 2000 };

/** Clockwise from the top. */
const WHEEL = [100, 1000, 250, 2500, 150, 750, 500, 10_000];

// In both sections, `time` is the seconds until the reward is free again.

export const luckySpin = {
  time: 24 * HOUR,
  maxVideoCount: 3,
  maxSlots: WHEEL.length,
  slots: WHEEL.map((prizeAmount, i) => ({ slot: i + 1, prizeAmount })),
};

/** The daily gift, then one step for each video. */
const LADDER = [
  { coins: 250, cash: 0, image: "coinStack1" },
  { coins: 300, cash: 0, image: "coinStack1" },
  { coins: 500, cash: 0, image: "coinStack2" },
  { coins: 0, cash: 2, image: "coinStack2" },
  { coins: 1000, cash: 3, image: "coinStack4" },
];

export const freeCoins = { time: 24 * HOUR, maxVideoCount: LADDER.length, slots: LADDER };

/** In cash, for the first five places. */
export const leaderboardPrizes = { daily: [25, 15, 10, 5, 3], weekly: [150, 100, 60, 30, 15] };
