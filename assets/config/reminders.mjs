const RICH = 1_000_000;

const rewardIsDue = (title, content) => ({
  title,
  content,
  coinLimit: RICH,
  idleMessage: false,
  isRepeat: false,
  time: [],
});
/** `time` is the host's to read: the days from now, the hour and the minute. */
const comeBack = (title, content, time, more) => ({
  title,
  content,
  time,
  idleMessage: false,
  isRepeat: false,
  ...more,
});

export const reminders = {
  // Raise it to have the scheduled reminders replaced.
  changeNum: 1,
  idleMessages: [
    "Your seat is still free.",
    "The cards are shuffled. Are you in?",
    "Your rivals are climbing the board.",
  ],
  local: [
    rewardIsDue("Lucky Spin", "Your free spin is ready!"),
    rewardIsDue("Free Coins", "Your daily gift is waiting."),
    comeBack("Time for a break?", "A quick match takes five minutes.", [0, 13, 0], { isOn: false, isRepeat: true }),
    comeBack("The tables are open", "Join this evening's games.", [0, 20, 0], { isRepeat: true }),
    comeBack("We miss you", "Come back for a round.", [3, 19, 0], { idleMessage: true }),
    comeBack("It has been a while", "Your free coins are waiting.", [7, 19, 0], { idleMessage: true }),
  ].map((entry, i) => ({ id: i + 1, isOn: true, ...entry })),
};
