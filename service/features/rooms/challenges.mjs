import { check, need } from "../../base/check.mjs";
import { own } from "../../base/values.mjs";
import { Event } from "../../base/wire.mjs";
import { needSameVersion, versionMismatch } from "./versions.mjs";

export const ChallengeFlag = Object.freeze({ request: 1, decline: 2, wait: 3, accept: 4 });
export const CHALLENGE_TIME = 3 * 60 * 1000;

/**
 * Invitations of friends into a room; other features reach it as `service.challenges`. One stands until it is declined
 * or accepted, its time is up, its sender leaves the room, or the two are friends no more.
 */
export class Challenges {
  #service;
  #challenges;

  constructor(service) {
    this.#service = service;
    this.#challenges = service.store.section("challenges");
  }

  /** In seconds; 0 when the account has no challenge out to the other. */
  remainingTime(account, other) {
    const challenge = this.#between(account, other);
    return challenge ? Math.ceil((challenge.expiresAt - this.#service.now) / 1000) : 0;
  }

  /** The rows of the challenges that wait for the account's answer, oldest first. */
  pendingFor(account) {
    return this.#standing
      .filter(({ to }) => to === account._id)
      .map(({ _id: challengeId, from }) => {
        const sender = this.#service.accounts.byId(from);
        const { privateCode, lobbyId } = this.#service.rooms.of(sender);
        return { ...this.#service.accounts.card(sender), challengeId, privateCode, lobbyId };
      });
  }

  send(account, friendId) {
    const { accounts, friends, rooms, now } = this.#service;
    const room = need(rooms.of(account), "room_delete");
    const friend = accounts.byId(friendId);
    need(friend && friends.areFriends(account, friend), "user_remove_friend");
    if (this.#between(account, friend)) return;

    for (const each of Object.values(this.#challenges)) if (!this.#stands(each)) delete this.#challenges[each._id];
    const challenge = { _id: this.#service.unguessable.id(), from: account._id, to: friend._id, roomId: room.id };
    this.#challenges[challenge._id] = { ...challenge, expiresAt: now + CHALLENGE_TIME };
    // A player at a table must know of a mismatch before they leave their game.
    const message = this.#message(challenge, account, ChallengeFlag.request);
    this.#service.push(friend, Event.challenge, { ...message, ...versionMismatch(friend, account) });
    this.#service.announce("challengeSent", { from: account, to: friend });
  }

  /** The sender is not told: they see the friend sit down. */
  accept(account, challengeId) {
    const challenge = need(this.#addressedTo(account, challengeId), "user_remove_friend");
    needSameVersion(account, this.#service.accounts.byId(challenge.from));
    delete this.#challenges[challenge._id];
  }

  /** Never refused, since a refusal sends a player from their table to the lobby. */
  putOffOrDecline(account, challengeId, flag) {
    const challenge = this.#addressedTo(account, challengeId);
    if (!challenge) return;
    const sender = this.#service.accounts.byId(challenge.from);
    this.#service.push(sender, Event.challenge, this.#message(challenge, account, flag));
    if (flag === ChallengeFlag.decline) delete this.#challenges[challenge._id];
  }

  #message({ _id, from }, speaker, flag) {
    const { accounts, rooms } = this.#service;
    const { id, lobbyId, rounds, privateCode } = rooms.of(accounts.byId(from));
    return { user: accounts.card(speaker), table: { _id: id, lobbyId, rounds, privateCode }, challenge: { _id }, flag };
  }

  #stands({ from, to, roomId, expiresAt }) {
    const { accounts, friends, rooms, now } = this.#service;
    const [sender, friend] = [from, to].map((id) => accounts.byId(id));
    if (!sender || !friend || now >= expiresAt) return false;
    return rooms.of(sender)?.id === roomId && friends.areFriends(sender, friend);
  }

  get #standing() {
    return Object.values(this.#challenges).filter((challenge) => this.#stands(challenge));
  }

  #between(sender, friend) {
    return this.#standing.find(({ from, to }) => from === sender._id && to === friend._id);
  }

  #addressedTo(account, challengeId) {
    const challenge = own(this.#challenges, challengeId);
    return challenge?.to === account._id && this.#stands(challenge) ? challenge : undefined;
  }
}

export function addChallenges(service) {
  const challenges = (service.challenges = new Challenges(service));
  service.event(Event.challenge, ({ account, body }) => {
    const flag = check.oneOf(body.flag, Object.values(ChallengeFlag));
    if (flag === ChallengeFlag.request) challenges.send(account, body.friendId);
    else if (flag === ChallengeFlag.accept) challenges.accept(account, body.challengeId);
    else challenges.putOffOrDecline(account, body.challengeId, flag);
    return { flag };
  });
}
