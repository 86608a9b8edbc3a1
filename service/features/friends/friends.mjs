import { need } from "../../base/check.mjs";
import { Event } from "../../base/wire.mjs";

export const FRIEND_LIMIT = 20;
export const FriendAction = Object.freeze({ decline: 0, accept: 1 });
/** How a player stands with another: the "flag" of a seated player's details. */
export const Standing = Object.freeze({ stranger: 0, asked: 1, friend: 2, askedBy: 3 });

const RECENT_PLAYERS_KEPT = 20;
const COMPUTER_THINKS = 6000;

const without = (ids, { _id }) => ids.filter((id) => id !== _id);

/** Who knows whom; other features reach it as `service.friends`. Every list runs from the oldest to the newest. */
export class Friends {
  #service;

  constructor(service) {
    this.#service = service;
    service.accounts.addState(() => ({
      friendIds: [],
      friendRequestIds: [],
      recentPlayerIds: [],
      isPlayWithFriendsNotification: false,
    }));
  }

  standing(account, other) {
    if (account.friendIds.includes(other._id)) return Standing.friend;
    if (other.friendRequestIds.includes(account._id)) return Standing.asked;
    return account.friendRequestIds.includes(other._id) ? Standing.askedBy : Standing.stranger;
  }

  /** In the game or on Facebook. */
  areFriends(account, other) {
    return account.friendIds.includes(other._id) || this.onFacebook(account).includes(other);
  }

  inGame(account) {
    return this.#existing(account.friendIds);
  }

  /** There is no provider on this machine to ask, so all who have linked Facebook know each other. */
  onFacebook(account) {
    return this.#service.accounts.all.filter((other) => account.facebookId && other.facebookId && other !== account);
  }

  /** Those who wait for the account's answer. */
  requesters(account) {
    return this.#existing(account.friendRequestIds);
  }

  /** Those from its last tables whom the account could still ask. */
  recentPlayers(account) {
    const canBeAsked = (other) => [Standing.stranger, Standing.askedBy].includes(this.standing(account, other));
    return this.#existing(account.recentPlayerIds).filter(canBeAsked);
  }

  meet(account, other) {
    account.recentPlayerIds = [...without(account.recentPlayerIds, other), other._id].slice(-RECENT_PLAYERS_KEPT);
  }

  /** Two who ask each other are friends. */
  request(account, other) {
    const standing = this.standing(account, other);
    need(standing !== Standing.friend, "already_friends");
    need(standing !== Standing.asked, "already_requested");
    if (standing === Standing.askedBy) return this.accept(account, other);
    need(this.#hasRoom(account), "friend_limit_reached");

    other.friendRequestIds.push(account._id);
    this.#service.push(other, Event.friendRequest, { data: { friendProfile: this.#service.accounts.card(account) } });
    this.raiseBadge(other);
    if (other.isComputer) this.answerAsComputer(other, account);
  }

  accept(account, other) {
    need(this.standing(account, other) === Standing.askedBy, "no_such_request");
    need(this.#hasRoom(account), "friend_limit_reached");
    need(this.#hasRoom(other), "requester_has_no_room");

    account.friendRequestIds = without(account.friendRequestIds, other);
    account.friendIds.push(other._id);
    other.friendIds.push(account._id);
    this.#tell(other, account, FriendAction.accept);
  }

  /** Declines the other's request, or ends the friendship. */
  decline(account, other) {
    need([Standing.friend, Standing.askedBy].includes(this.standing(account, other)), "no_such_request");
    account.friendRequestIds = without(account.friendRequestIds, other);
    account.friendIds = without(account.friendIds, other);
    other.friendIds = without(other.friendIds, account);
    this.#tell(other, account, FriendAction.decline);
  }

  /** A computer player likes everybody. */
  answerAsComputer(computer, requester) {
    this.#service.after(COMPUTER_THINKS, () => {
      if (this.#hasRoom(computer) && this.#hasRoom(requester)) this.accept(computer, requester);
      else this.decline(computer, requester);
    });
  }

  raiseBadge(account) {
    account.isPlayWithFriendsNotification = true;
    this.#service.push(account, Event.notificationBadge, { data: { type: "pwf" } });
  }

  #tell(account, actor, actionType) {
    const friendProfile = this.#service.accounts.card(actor);
    this.#service.push(account, Event.friendAck, { data: { actionType, friendProfile } });
  }

  #hasRoom(account) {
    return this.inGame(account).length < FRIEND_LIMIT;
  }

  #existing(ids) {
    return ids.map((id) => this.#service.accounts.byId(id)).filter((other) => other && !other.isDeleted);
  }
}
