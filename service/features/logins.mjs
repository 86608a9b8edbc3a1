// Who a player is: logins, linking a social account, leaving Facebook, and the rewards for arriving.
import { credit } from "../base/accounts.mjs";
import { check, need } from "../base/check.mjs";
import { patch } from "../base/values.mjs";
import { LoginType } from "../base/wire.mjs";

/** Social ids come first: a request to link Facebook also names the device. */
const KINDS = [
  { loginType: LoginType.facebook, key: "facebookId", proof: "fbToken" },
  { loginType: LoginType.google, key: "googleId", proof: "googleToken" },
  { loginType: LoginType.apple, key: "appleId", proof: "appleToken" },
  { loginType: LoginType.guest, key: "did" },
];
const LONGEST_ID = 256;
const Migration = { ask: 0, keepThis: 1, keepOther: 2 };

/** There is no provider on this machine to ask, so a sign-in token has to be present and is never kept. */
function identityIn(body, kind) {
  need(kind, "bad_request");
  if (kind.proof) check.text(body[kind.proof]);
  return { ...kind, id: check.text(body[kind.key], LONGEST_ID) };
}

const kindOf = (loginType) => KINDS.find((kind) => kind.loginType === loginType);

function attach(account, { key, id, loginType }) {
  account[key] = id;
  account.loginType = loginType;
  if (loginType !== LoginType.guest && !account.hasEarnedLoginReward) {
    account.hasEarnedLoginReward = account.isLoginReward = true;
  }
}

export default function logins(service) {
  const { accounts } = service;
  const ownerOf = ({ key, id }) => accounts.all.find((account) => account[key] === id);

  accounts.addState(() => ({
    loginType: LoginType.guest,
    ...Object.fromEntries(KINDS.map(({ key }) => [key, ""])),
    isGuestLoginReward: true,
    isLoginReward: false,
    hasEarnedLoginReward: false,
  }));
  accounts.addToCard(({ loginType, facebookId }) => ({ loginType, facebookId }));
  accounts.addToProfile(({ googleId, appleId, isGuestLoginReward, isLoginReward }) => {
    return { googleId, appleId, isGuestLoginReward, isLoginReward };
  });

  function logIn(body) {
    const identity = identityIn(
      body,
      KINDS.find(({ key }) => key in body),
    );
    const device = ["pushId", "buildVersion", "versionCode"].map((key) => [key, check.text(body[key] ?? "", 4096, 0)]);
    // Avatar 0 stands for the Facebook picture.
    const account = ownerOf(identity) ?? accounts.create(identity.loginType === LoginType.facebook ? { image: 0 } : {});
    attach(account, identity);
    Object.assign(account, Object.fromEntries(device));
    service.announce("loggedIn", { account });
    return account;
  }

  function answerWithToken(account, headers, message) {
    headers.authorization = accounts.issueToken(account);
    return { message, data: accounts.profile(account) };
  }

  service.route("POST", "/user/login", ({ body, headers }) => answerWithToken(logIn(body), headers, "login_success"), {
    open: true,
  });

  service.route("POST", "/user/merge", ({ account, body, headers }) => {
    need(body.userId === account._id && body.loginType !== LoginType.guest, "bad_request");
    const identity = identityIn(body, kindOf(body.loginType));
    const isFree = !ownerOf(identity) && !account[identity.key];
    if (!isFree && account[identity.key] !== identity.id) return { message: "already_linked" };
    attach(account, identity);
    return answerWithToken(account, headers, "merge_success");
  });

  service.route("POST", "/user/migrate-fb-profile", ({ account, body }) => {
    need(body.userId === account._id, "bad_request");
    need(account.facebookId, "not_a_facebook_account");
    const target = identityIn(body, kindOf(check.oneOf(body.loginType, [LoginType.guest, LoginType.google])));
    const choice = check.oneOf(body.migrateType, Object.values(Migration));
    const other = ownerOf(target) ?? account;
    if (other !== account && choice === Migration.ask) return { message: "switch_login", data: accounts.card(other) };

    account.facebookId = other[target.key] = "";
    account.image ||= account.inventory.avatars[0];
    attach(choice === Migration.keepOther ? other : account, target);
    return { message: "migrate_success" };
  });

  service.route("PUT", "/user/login-reward-claim", ({ account }) => {
    const rewards = service.config.login_rewards;
    const paid = {
      coins: (account.isGuestLoginReward ? rewards.coins : 0) + (account.isLoginReward ? rewards.fb_reward : 0),
      cash: account.isGuestLoginReward ? rewards.cash : 0,
    };
    const flags = { isGuestLoginReward: false, isLoginReward: false };
    credit(Object.assign(account, flags), paid);
    return { data: { ...paid, ...flags } };
  });

  service.command("createAccount", (command) => {
    const account = patch(logIn(command.login ?? { did: `device-${accounts.all.length}` }), command.patch);
    return { ...account, token: accounts.issueToken(account) };
  });
}
