/** The socket's numbers. An emit and an event of one number belong to the same conversation. */
export const Event = Object.freeze({
  createRoom: 1,
  joinRoom: 2,
  leaveRoom: 3,
  startGame: 4,
  roundInit: 5,
  makeBid: 6,
  roundStart: 7,
  throwCard: 8,
  roundEnd: 9,
  result: 10,
  inGameChat: 11,
  tableInit: 12,
  playerJoin: 13,
  friendRequest: 16,
  friendAck: 17,
  challenge: 18,
  leaveGame: 19,
  firstGame: 20,
  rematchGame: 21,
  prematchGame: 22,
  levelUp: 24,
  levelClaim: 25,
  userDetails: 26,
  removeOldSocket: 27,
  autoTurn: 28,
  rejoinRoom: 29,
  roomDetails: 30,
  viewResult: 31,
  rejoinMatchMaking: 32,
  gift: 34,
  mutePlayer: 35,
  roomDelete: 36,
  friendOnline: 37,
  notificationBadge: 38,
  ownerStartGame: 39,
  buyRemainingCards: 40,
  iapRefundUpdate: 41,
  dataUpdate: 42,
});

export const GameMode = Object.freeze({ quick: 1, classic: 2, friends: 3 });

export const LoginType = Object.freeze({ guest: 0, facebook: 1, google: 2, apple: 3 });

/** A whole acknowledgement, for the handler that needs something else than 200 with its result as "data". */
export class Acknowledgement {
  constructor(status, data) {
    this.status = status;
    this.data = data;
  }
}
