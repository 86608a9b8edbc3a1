// Crown points: earned at the online tables, they pay twice on the way to each of six crowns, and again at the crown.
import { credit } from "../base/accounts.mjs";
import { need } from "../base/check.mjs";

const RewardType = { none: -1, coins: 0, cash: 1, crown: 2 };

const CROWNS = [
  ["Bronze", "Every legend starts with a single trick.", 90, 600, 2],
  ["Silver", "The regulars have begun to learn your name.", 300, 2000, 6],
  ["Gold", "Your bids are bold, and you make them.", 900, 6000, 10],
  ["Ruby", "No spade is played without your noticing.", 2400, 16000, 20],
  ["Diamond", "Tables fall silent when you take a seat.", 6000, 40000, 30],
  ["Royal", "The whole lounge plays for second place.", 15000, 100000, 60],
].map(([name, description, maxPoints, coins, cash], index) => ({
  crownId: index + 1,
  name,
  description,
  maxPoints,
  prize: { coins, cash },
  rewards: [
    { type: RewardType.coins, pointTarget: maxPoints / 3, coins: coins / 2, cash: 0 },
    { type: RewardType.cash, pointTarget: (maxPoints * 2) / 3, coins: 0, cash: cash / 2 },
  ],
}));

/** The crown that is being played for; the last one stays, with its bar full. */
const crownOf = (arena) => CROWNS[Math.min(arena.crowns, CROWNS.length - 1)];

const claimable = (arena) =>
  crownOf(arena).rewards.filter(
    ({ type, pointTarget }) => arena.points >= pointTarget && !arena.claimed.includes(type),
  );

const pointsFor = (config, { rounds, lobbyId }, rank) =>
  config.lobbies_config.arenaPoints[rounds === 1 ? "quick" : "classic"][rank][lobbyId];

/** What was left unclaimed on the way is paid with the crown. */
function unlockCrown(arena) {
  const { crownId, name, maxPoints, prize, rewards } = crownOf(arena);
  const pending = { crownId, name, ...prize };
  for (const reward of claimable(arena)) credit(pending, reward);
  arena.pendingCrowns.push(pending);
  arena.crowns++;
  const isLast = arena.crowns === CROWNS.length;
  arena.points = isLast ? maxPoints : arena.points - maxPoints;
  arena.claimed = isLast ? rewards.map(({ type }) => type) : [];
}

/** Returns what the strips over the result show. */
function earn(arena, points) {
  const { crownId, maxPoints, rewards } = crownOf(arena);
  const before = arena.points;
  const earned = arena.crowns < CROWNS.length ? points : 0;
  arena.points += earned;

  const reached = rewards.findLast(({ pointTarget }) => before < pointTarget && pointTarget <= arena.points);
  let unlocked = reached?.type ?? RewardType.none;
  while (arena.crowns < CROWNS.length && arena.points >= crownOf(arena).maxPoints) {
    unlockCrown(arena);
    unlocked = RewardType.crown;
  }
  return {
    crownId,
    arenaPoints: before,
    arenaPointsEarned: earned,
    arenaPointsTarget: maxPoints,
    arenaRewardUnlockedType: unlocked,
  };
}

export default function arenaFeature(service) {
  const { accounts } = service;
  accounts.addState(() => ({ arena: { crowns: 0, points: 0, claimed: [], pendingCrowns: [], isVisited: false } }));
  accounts.addToCard(({ arena }) => ({ lastUnlockedCrownId: arena.crowns }));
  accounts.addToProfile(({ arena }) => ({
    arenaIconClicked: arena.isVisited,
    arenaUnclaimedRewardCount: claimable(arena).length,
    pendingCrownUnlockedPopup: arena.pendingCrowns.length > 0,
    pendingCrownPopupRewards: arena.pendingCrowns[0],
  }));

  service.on("gameFinished", ({ table, results }) => {
    for (const { account, rank, report } of results) {
      Object.assign(report, earn(account.arena, pointsFor(service.config, table, rank)));
    }
  });

  service.route("GET", "/arena/profile", ({ account: { arena } }) => {
    arena.isVisited = true;
    const { crownId, name, description, maxPoints, rewards } = crownOf(arena);
    const marked = rewards.map((reward) => ({ ...reward, claimed: arena.claimed.includes(reward.type) }));
    return { crownId, name, description, points: arena.points, maxPoints, rewards: marked };
  });

  service.route("GET", "/arena/crownConfig", () => CROWNS.map(({ name, maxPoints }) => ({ name, maxPoints })));

  service.route("PUT", "/arena/claimReward/:type", ({ account, params }) => {
    const reward = claimable(account.arena).find(({ type }) => String(type) === params.type);
    account.arena.claimed.push(need(reward, "nothing_to_claim").type);
    return credit(account, reward);
  });

  service.route("PUT", "/arena/viewCrownUnlockPopup", ({ account }) => {
    const { coins = 0, cash = 0 } = account.arena.pendingCrowns.shift() ?? {};
    return { rewardCoins: coins, rewardCash: cash, ...credit(account, { coins, cash }) };
  });

  service.command("earnArenaPoints", ({ account, points }) => earn(account.arena, points));
}
