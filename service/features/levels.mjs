// Experience and levels. Experience counts from the start of each level, which is what the game's bars show.
import { credit } from "../base/accounts.mjs";
import { need } from "../base/check.mjs";
import { Event } from "../base/wire.mjs";

/** The level-up popup has two digits. */
const TOP_LEVEL = 99;
const XP_PER_ROUND_BY_PLACE = [40, 28, 18, 10];

const xpToFinish = (level) => 50 + 50 * level;
const rewardFor = (level) => ({ coins: 100 * level, cash: level % 5 === 0 ? 5 : 1 });

const canRise = ({ level, xp }) => level < TOP_LEVEL && xp >= xpToFinish(level);
const progress = ({ level, xp }) => ({
  level,
  xp: Math.min(xp, xpToFinish(level)),
  startXp: 0,
  endXp: xpToFinish(level),
});

/** Rises by every level that was earned. Returns what they bring together. */
function rise(account) {
  const reward = { coins: 0, cash: 0 };
  while (canRise(account)) {
    account.xp -= xpToFinish(account.level++);
    credit(reward, rewardFor(account.level));
  }
  credit(account, reward);
  return reward;
}

export default function levels(service) {
  service.accounts.addState(() => ({ level: 1, xp: 0 }));
  service.accounts.addToCard(progress);
  service.accounts.addToProfile((account) => ({ pendingLevelClaimFlag: canRise(account) }));

  service.on("gameFinished", ({ table, results }) => {
    for (const { account, rank, report } of results) {
      report.xpEarned = XP_PER_ROUND_BY_PLACE[rank - 1] * table.rounds;
      account.xp += report.xpEarned;
      if (account.isComputer) rise(account);
      else if (canRise(account)) service.push(account, Event.levelUp);
    }
  });

  service.event(Event.levelClaim, ({ account }) => {
    need(canRise(account), "nothing_to_claim");
    const reward = rise(account);
    return { ...progress(account), reward };
  });
}
