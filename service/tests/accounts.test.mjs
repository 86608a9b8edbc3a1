import assert from "node:assert/strict";
import test from "node:test";

import { Event, LoginType } from "../base/wire.mjs";
import { openService } from "./support.mjs";

const google = (googleId) => ({ googleId, googleToken: "proof" });
const facebook = (facebookId) => ({ facebookId, fbToken: "proof" });

test("a device has one guest account, which starts with its welcome due and is paid once", async (t) => {
  const { visitor, config } = await openService(t);
  const guest = await visitor().logIn({ did: "one" });
  assert.equal((await visitor().logIn({ did: "one" })).id, guest.id);
  assert.notEqual((await visitor().logIn({ did: "two" })).id, guest.id);

  const fresh = await guest.profile();
  for (const name of [fresh.name, fresh.playerId]) assert.match(name, /^[A-Za-z]\w{1,14}$/);
  assert.deepEqual([fresh.tutorialFlag, fresh.isGuestLoginReward, fresh.facebookId, fresh.tableId], [0, true, "", ""]);

  const { coins, cash } = config.login_rewards;
  const claim = async () => (await guest.call("PUT", "/user/login-reward-claim", {})).body.data;
  assert.deepEqual(await claim(), { coins, cash, isGuestLoginReward: false, isLoginReward: false });
  assert.equal((await claim()).coins, 0);
  assert.equal((await guest.profile()).coins, coins);
});

test("changes reach the profile; a bad request is refused and changes nothing", async (t) => {
  const guest = await (await openService(t)).visitor().logIn({ did: "one" });
  await guest.call("PUT", "/user/update-profile", { name: "Asha", image: 3, country: 2, coins: 999 });
  await guest.call("PUT", "/user/settings", { chatMute: true });
  await guest.call("PUT", "/user/update-tutorial-flag", { tutorialFlag: 1 });
  await guest.call("POST", "/user/record-computer-game", { bidsMetByRound: [true, false, true], rank: 5 });
  // A finished game, and the same game reported again as it is left from its result.
  const finished = [true, true, false, true, false];
  await guest.call("POST", "/user/record-computer-game", { bidsMetByRound: finished, rank: 1 });
  await guest.call("POST", "/user/record-computer-game", { bidsMetByRound: finished, rank: 5 });
  // A game that ended offline is reported only as it is left, and counts.
  await guest.call("POST", "/user/record-computer-game", { bidsMetByRound: [true, true, true, true, false], rank: 5 });
  const before = await guest.profile();
  assert.deepEqual([before.name, before.image, before.country, before.coins], ["Asha", 3, 2, 0]);
  assert.deepEqual([before.settings.chatMute, before.tutorialFlag], [true, 1]);
  assert.deepEqual(before.bidsMet, { totalRoundsPlayed: 13, bidsAchieved: 9 });

  for (const [method, path, body] of [
    ["PUT", "/user/update-profile", { name: "Other", image: 14 }],
    ["PUT", "/user/update-profile", { name: "" }],
    ["PUT", "/user/update-profile", { inventorySelectedFrame: 5 }],
    ["PUT", "/user/update-profile", { country: 100000 }],
    ["PUT", "/user/update-profile", ["not an object"]],
    ["PUT", "/user/settings", { chatMute: false, admin: true }],
    ["PUT", "/user/update-tutorial-flag", { tutorialFlag: "2" }],
    ["PUT", "/user/pushId", {}],
    ["POST", "/user/record-computer-game", { bidsMetByRound: [true], rank: 0 }],
    ["POST", "/user/login", { did: "" }],
    ["POST", "/user/login", { googleId: "no proof" }],
    ["POST", "/user/merge", { loginType: LoginType.google, userId: "somebody else", ...google("g") }],
    ["PUT", "/arena/claimReward/%"],
  ]) {
    assert.equal((await guest.call(method, path, body)).status, 400, `${path} ${JSON.stringify(body)}`);
  }
  assert.deepEqual(await guest.profile(), before);
});

test("linking gives a guest a social id that nobody owns, and its reward", async (t) => {
  const { visitor, config } = await openService(t);
  await visitor().logIn(google("taken"));
  const guest = await visitor().logIn({ did: "one" });
  await guest.call("PUT", "/user/login-reward-claim", {});
  const link = async (id) =>
    (await guest.call("POST", "/user/merge", { loginType: LoginType.google, userId: guest.id, ...google(id) })).body;

  assert.equal((await link("taken")).message, "already_linked");
  assert.equal((await link("free")).message, "merge_success");
  assert.equal((await link("another")).message, "already_linked");
  const { data } = (await guest.call("PUT", "/user/login-reward-claim", {})).body;
  assert.deepEqual([data.coins, data.cash], [config.login_rewards.fb_reward, 0]);

  const again = await visitor().logIn(google("free"));
  assert.equal(again.id, guest.id);
  assert.equal((await again.profile()).isLoginReward, false);
});

test("a Facebook account migrates, and the player chooses when the target has a profile", async (t) => {
  const { visitor } = await openService(t);
  for (const [did, isTaken, migrateType] of [
    ["free", false, 0],
    ["keep this", true, 1],
    ["keep other", true, 2],
  ]) {
    const other = isTaken && (await visitor().logIn({ did }));
    const mover = await visitor().logIn(facebook(did));
    const migrate = async (migrateType) =>
      (await mover.call("POST", "/user/migrate-fb-profile", { did, userId: mover.id, loginType: 0, migrateType })).body;

    if (isTaken) assert.equal((await migrate(0)).data._id, other.id);
    assert.equal((await migrate(migrateType)).message, "migrate_success");
    const profile = await (await visitor().logIn({ did })).profile();
    assert.deepEqual([profile._id, profile.facebookId], [migrateType === 2 ? other.id : mover.id, ""]);
  }
});

test("only a valid token opens the profile and the socket, and the newer connection ends the older", async (t) => {
  const { visitor, player, command } = await openService(t);
  const older = await player();
  const newer = await Object.assign(visitor(), { token: older.token }).connect();
  assert.deepEqual(await older.news(), [{ number: Event.removeOldSocket, payload: {} }]);
  assert.equal((await older.emit(Event.viewResult)).status, 400);
  assert.equal((await newer.emit(Event.viewResult, "not cipher text")).status, 400);
  assert.equal((await newer.emit(Event.viewResult)).status, 200);

  command("revokeTokens");
  for (const stranger of [newer, visitor()]) {
    assert.equal((await stranger.call("GET", "/user/profile")).status, 401);
    await assert.rejects(stranger.connect());
  }
});

test("levels that were earned are paid together, once", async (t) => {
  const climber = await (await openService(t)).player({ xp: 100 + 150 + 7 });
  assert.equal((await climber.profile()).pendingLevelClaimFlag, true);
  const { data } = await climber.emit(Event.levelClaim);
  assert.deepEqual(data, { level: 3, xp: 7, startXp: 0, endXp: 200, reward: { coins: 500, cash: 2 } });
  assert.equal((await climber.emit(Event.levelClaim)).status, 400);
  const { coins, pendingLevelClaimFlag } = await climber.profile();
  assert.deepEqual([coins, pendingLevelClaimFlag], [500, false]);
});

test("the arena pays each marker once, and the unclaimed ones with the crown", async (t) => {
  const { player, command } = await openService(t);
  const hero = await player();
  const { maxPoints, rewards } = (await hero.call("GET", "/arena/profile")).body;
  const earn = (points) => command("earnArenaPoints", { points });
  const claimCoins = () => hero.call("PUT", "/arena/claimReward/0");

  assert.equal((await claimCoins()).status, 400);
  assert.equal(earn(rewards[0].pointTarget).arenaRewardUnlockedType, 0);
  assert.deepEqual((await claimCoins()).body, { coins: rewards[0].coins, cash: 0 });
  assert.equal((await claimCoins()).status, 400);

  assert.equal(earn(maxPoints).arenaRewardUnlockedType, 2);
  const { pendingCrownPopupRewards: prize, lastUnlockedCrownId } = await hero.profile();
  assert.deepEqual([prize.crownId, lastUnlockedCrownId, prize.cash], [1, 1, 3 * rewards[1].cash]);
  for (const [rewardCoins, rewardCash] of [
    [prize.coins, prize.cash],
    [0, 0],
  ]) {
    const { body } = await hero.call("PUT", "/arena/viewCrownUnlockPopup");
    assert.deepEqual(body, { rewardCoins, rewardCash, coins: rewards[0].coins + prize.coins, cash: prize.cash });
  }

  earn(1e6);
  assert.deepEqual([earn(5).arenaPointsEarned, (await hero.profile()).lastUnlockedCrownId], [0, 6]);
});
