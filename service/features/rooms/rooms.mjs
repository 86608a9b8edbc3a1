import { Event, GameMode } from "../../base/wire.mjs";

/** A room in which nobody has come or gone for this long is deleted. */
export const IDLE_TIME = 10 * 60 * 1000;
/** How long a seat is kept for a player whose connection has gone. */
export const AWAY_TIME = 90 * 1000;

/**
 * The rooms that wait for their game; other features reach it as `service.rooms`. A room's first member owns it. At the
 * start it becomes a table of the same id and code, and a rematch turns that into a room again.
 */
export class Rooms {
  #service;
  #rooms;
  /** What cancels a room's or a member's timer, by their id. */
  #timers = new Map();

  constructor(service) {
    this.#service = service;
    this.#rooms = service.store.section("rooms");
    for (const room of this.all) {
      this.#keepAlive(room);
      for (const account of this.members(room)) this.awaitReturn(account);
    }
  }

  get all() {
    return Object.values(this.#rooms);
  }

  of(account) {
    return this.all.find(({ memberIds }) => memberIds.includes(account._id));
  }

  members(room) {
    return room.memberIds.map((id) => this.#service.accounts.byId(id));
  }

  view(room) {
    const { id: tableId, privateCode, lobbyId, rounds } = room;
    const players = this.members(room).map((account) => this.#service.accounts.card(account));
    return { tableId, privateCode, lobbyId, rounds, mode: GameMode.friends, matchmakingStarted: false, players };
  }

  open(accounts, { id = this.#service.unguessable.id(), privateCode = this.#newCode(), lobbyId, rounds }) {
    const room = { id, privateCode, lobbyId, rounds, memberIds: [] };
    for (const account of accounts) this.#seat(room, account);
    this.#keepAlive(room);
    return (this.#rooms[id] = room);
  }

  join(room, account) {
    this.#seat(room, account);
    this.#announce(room, Event.joinRoom, account);
  }

  leave(account) {
    const room = this.of(account);
    if (!room) return;
    this.#cancelTimer(account._id);
    room.memberIds = room.memberIds.filter((id) => id !== account._id);
    if (room.memberIds.length) this.#announce(room, Event.leaveRoom);
    else this.#close(room);
  }

  start(room) {
    const [owner, ...guests] = this.members(room);
    const { id, lobbyId, rounds, privateCode } = room;
    this.#close(room);
    for (const guest of guests) this.#service.push(guest, Event.ownerStartGame, {});
    this.#service.tables.start([owner, ...guests], { id, mode: GameMode.friends, lobbyId, rounds, privateCode });
  }

  awaitReturn(account) {
    if (this.of(account)) this.#setTimer(account._id, AWAY_TIME, () => this.leave(account));
  }

  welcomeBack(account) {
    this.#cancelTimer(account._id);
  }

  #seat(room, account) {
    this.leave(account);
    this.#service.tables.leave(account);
    // A profile names one place to return to.
    account.lastGame = null;
    room.memberIds.push(account._id);
  }

  /** The newcomer learns the list from the acknowledgement. */
  #announce(room, number, newcomer) {
    const view = this.view(room);
    for (const account of this.members(room)) if (account !== newcomer) this.#service.push(account, number, view);
    this.#keepAlive(room);
  }

  #keepAlive(room) {
    this.#setTimer(room.id, IDLE_TIME, () => {
      for (const account of this.members(room)) this.#service.push(account, Event.roomDelete, { tableId: room.id });
      this.#close(room);
    });
  }

  #close(room) {
    for (const id of [room.id, ...room.memberIds]) this.#cancelTimer(id);
    delete this.#rooms[room.id];
  }

  /** The code lets anybody in, so the game's seeded chance does not draw it. */
  #newCode() {
    const code = this.#service.unguessable.code();
    const places = [...this.all, ...this.#service.tables.all.map(({ state }) => state)];
    return places.some(({ privateCode }) => privateCode === code) ? this.#newCode() : code;
  }

  #setTimer(id, delay, task) {
    this.#cancelTimer(id);
    this.#timers.set(id, this.#service.after(delay, task));
  }

  #cancelTimer(id) {
    this.#timers.get(id)?.();
    this.#timers.delete(id);
  }
}
