// Friends: the lists, the search, and the requests, which arrive both as calls and as emits.
import { check, need } from "../../base/check.mjs";
import { Event } from "../../base/wire.mjs";
import { FriendAction, Friends } from "./friends.mjs";

const LONGEST_PAGE = 50;

function otherPlayer({ accounts }, account, body) {
  const other = accounts.byId(body.friendId);
  return need(other !== account && other, "unknown_player");
}

/** The other's card, with the seconds that the account's challenge to them still runs. */
function friendCard({ accounts, challenges }, account, other) {
  return { ...accounts.card(other), challengeRemainingTime: challenges.remainingTime(account, other) };
}

function addLists(service) {
  const { accounts, friends } = service;
  const cards = (players) => players.map((player) => accounts.card(player));

  service.route("POST", "/user/friend/list", ({ account, body }) => {
    const isFacebook = check.oneOf(body.type, ["game", "facebook"]) === "facebook";
    const limit = check.int(body.limit, 1, LONGEST_PAGE);
    const skipped = limit * (check.int(body.page, 1, Number.MAX_SAFE_INTEGER) - 1);
    const list = isFacebook ? friends.onFacebook(account) : friends.inGame(account);
    // The game shows the last one first, so the pages count from the end, where those who are online stand.
    list.sort((a, b) => service.sockets.isOnline(a) - service.sockets.isOnline(b));
    const page = list.slice(0, Math.max(list.length - skipped, 0)).slice(-limit);
    return { data: page.map((other) => friendCard(service, account, other)) };
  });

  service.route("GET", "/user/friend/recent", ({ account }) => ({ data: cards(friends.recentPlayers(account)) }));

  service.route("GET", "/user/friend/pending_requests", ({ account }) => ({
    data: {
      pendingFriendRequests: cards(friends.requesters(account)),
      pendingChallengeRequests: service.challenges.pendingFor(account),
    },
  }));

  service.route("POST", "/user/search", ({ body }) => {
    const wanted = check.text(body.playerId).toUpperCase();
    return { data: cards(accounts.all.filter(({ playerId }) => playerId === wanted)) };
  });

  service.route("PUT", "/user/notification/play_with_friends/read", ({ account }) => {
    account.isPlayWithFriendsNotification = false;
  });
}

function addRequests(service) {
  const request = ({ account, body }) => service.friends.request(account, otherPlayer(service, account, body));
  const answer = ({ account, body }) => {
    const other = otherPlayer(service, account, body);
    const action = check.oneOf(body.actionType, Object.values(FriendAction));
    if (action === FriendAction.accept) service.friends.accept(account, other);
    else service.friends.decline(account, other);
  };
  service.route("POST", "/user/friend/request", request);
  service.event(Event.friendRequest, request);
  service.route("POST", "/user/friend/ack", answer);
  service.event(Event.friendAck, answer);
}

function followNews(service) {
  const { accounts, friends } = service;

  service.on("connected", ({ account }) => {
    for (const other of new Set([...friends.inGame(account), ...friends.onFacebook(account)])) {
      service.push(other, Event.friendOnline, { data: { user: friendCard(service, other, account) } });
    }
  });
  service.on("gameStarted", ({ accounts: players }) => {
    for (const account of players.filter(({ isComputer }) => !isComputer)) {
      for (const other of players) if (other !== account) friends.meet(account, other);
    }
  });
  service.on("challengeSent", ({ to }) => friends.raiseBadge(to));
  service.on("started", () => {
    for (const computer of accounts.all.filter(({ isComputer }) => isComputer)) {
      for (const requester of friends.requesters(computer)) friends.answerAsComputer(computer, requester);
    }
  });
}

export default function friendsFeature(service) {
  const { accounts, sockets } = service;
  service.friends = new Friends(service);
  accounts.addToCard((account) => ({ isOnline: Number(sockets.isOnline(account)) }));
  accounts.addToProfile(({ isPlayWithFriendsNotification }) => ({ isPlayWithFriendsNotification }));
  addLists(service);
  addRequests(service);
  followNews(service);

  service.command("befriend", ({ account, friendId }) => {
    const other = otherPlayer(service, account, { friendId });
    account.friendIds.push(other._id);
    other.friendIds.push(account._id);
  });
}
