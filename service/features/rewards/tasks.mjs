// Tasks count what a player does. The daily ones start again at midnight UTC.
import { credit } from "../../base/accounts.mjs";
import { check, need } from "../../base/check.mjs";
import { Event } from "../../base/wire.mjs";

const DAY = 86_400_000;

/** The game translates the texts (assets/TaskPopup/). */
const table = (rows) =>
  rows.map(([deed, text, targetCounter, rewardCoins]) => ({ deed, text, targetCounter, rewardCoins }));

const DAILY = table([
  ["online_game", "Play an online game", 1, 150],
  ["bid_met", "Make your bid in 5 rounds", 5, 300],
  ["online_win", "Win 2 online games", 2, 500],
  ["computer_game", "Finish a game against the computer", 1, 200],
  ["online_round", "Play 15 rounds online", 15, 750],
]);

/** Only the game can see these being done, and reports them. */
const ONE_TIME = table([
  ["rate_game", "Rate the game", 1, 500],
  ["like_facebook_page", "Like our page", 1, 500],
]);

const blankRecord = (name) => ({ name, counters: {}, claimed: [] });

/** A task's id names its record, so yesterday's id claims nothing today. */
const listOf = (tasks, { name, counters, claimed }) =>
  tasks.map(({ deed, ...task }) => ({
    _id: `${name}-${deed}`,
    ...task,
    counter: counters[deed] ?? 0,
    isClaimed: claimed.includes(`${name}-${deed}`),
  }));

const isClaimable = ({ counter, targetCounter, isClaimed }) => counter >= targetCounter && !isClaimed;

export default function tasks(service) {
  function today({ tasks }) {
    const name = `day${Math.floor(service.now / DAY)}`;
    if (tasks.daily.name !== name) tasks.daily = blankRecord(name);
    return tasks.daily;
  }
  const dailyTasks = (account) => listOf(DAILY, today(account));
  const oneTimeTasks = (account) => listOf(ONE_TIME, account.tasks.oneTime);

  // The game shows the daily tasks only, so no other may light a badge that the player could not put out.
  const waiting = (account) => dailyTasks(account).filter(isClaimable).length;
  const badge = (account) => ({ isTaskNotification: waiting(account) > 0 });

  function count(account, bidsMetByRound, deeds) {
    const before = waiting(account);
    const { counters } = today(account);
    for (const [deed, times] of Object.entries({ ...deeds, bid_met: bidsMetByRound.filter(Boolean).length })) {
      counters[deed] = (counters[deed] ?? 0) + times;
    }
    if (waiting(account) > before) service.push(account, Event.notificationBadge, { data: { type: "task" } });
  }

  service.accounts.addState(() => ({ tasks: { daily: blankRecord(""), oneTime: blankRecord("once") } }));
  service.accounts.addToProfile(badge);

  service.on("gameFinished", ({ table, results }) => {
    for (const { account, rank, bidsMetByRound } of results.filter(({ account }) => !account.isComputer)) {
      count(account, bidsMetByRound, { online_game: 1, online_win: Number(rank === 1), online_round: table.rounds });
    }
  });
  service.on("computerGameFinished", ({ account, bidsMetByRound }) =>
    count(account, bidsMetByRound, { computer_game: 1 }),
  );

  service.route("GET", "/user/task/list", ({ account }) => ({
    data: {
      dailyTasksRewards: dailyTasks(account),
      onetimeTasksRewards: oneTimeTasks(account),
      refreshTime: Math.ceil((DAY - (service.now % DAY)) / 1000),
    },
  }));

  service.route("PUT", "/user/task/claim/:id", ({ account, params }) => {
    const isWanted = (task) => task._id === params.id && isClaimable(task);
    const daily = dailyTasks(account).find(isWanted);
    const task = need(daily ?? oneTimeTasks(account).find(isWanted), "nothing_to_claim");
    (daily ? today(account) : account.tasks.oneTime).claimed.push(task._id);
    return { data: { ...credit(account, { coins: task.rewardCoins }), ...badge(account) } };
  });

  service.route("PUT", "/user/task/counter", ({ account, body }) => {
    const reportable = ONE_TIME.map(({ deed }) => deed);
    account.tasks.oneTime.counters[check.oneOf(body.type, reportable)] = 1;
    return { data: badge(account) };
  });
}
