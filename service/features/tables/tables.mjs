import { need } from "../../base/check.mjs";
import { Pace } from "./pace.mjs";
import { Table } from "./table.mjs";

/** All tables; other features reach it as `service.tables`. */
export class Tables {
  #service;
  #states;
  #tables = new Map();
  /** Hands that a test wants dealt next. */
  stackedDeals = [];

  constructor(service) {
    this.#service = service;
    this.#states = service.store.section("tables");
    for (const state of Object.values(this.#states)) this.#tables.set(state.id, new Table(service, state));
    for (const table of this.all) table.restore();
  }

  get all() {
    return [...this.#tables.values()];
  }

  /** The account's table, which outlasts its game by a few minutes. */
  of(account) {
    const table = this.#tables.get(account.tableId);
    return table?.seatOf(account) >= 0 ? table : undefined;
  }

  isPlaying(account) {
    return this.of(account)?.isOver === false;
  }

  /** The account's table and seat, or a refusal. */
  placeOf(account) {
    const table = need(this.of(account), "not_at_a_table");
    return { table, seat: table.seatOf(account) };
  }

  /** The lobby's configuration, or a refusal. */
  lobby(lobbyId) {
    const { lobbies } = this.#service.config.lobbies_config;
    return need(
      lobbies.find((lobby) => lobby.lobbyId === lobbyId),
      "unknown_lobby",
    );
  }

  /** Seats the account at a public table that is still searching, or at a new one. */
  join(account, { mode, lobbyId, rounds }, seatOptions) {
    this.leave(account);
    const fits = ({ state }) => state.phase === "searching" && state.mode === mode && state.lobbyId === lobbyId;
    const waiting = this.all.find(fits);
    const table = waiting ?? this.#create({ mode, lobbyId, rounds });
    table.seat(account, seatOptions);

    const { accounts, sockets, now } = this.#service;
    const inCompany = accounts.all.some((other) => sockets.isOnline(other) && !this.isPlaying(other));
    const pause = inCompany ? Pace.searchInCompany : Pace.searchAlone;
    table.search(waiting ? Math.min(pause, table.state.dueAt - now) : pause);
    if (waiting) table.announceSeats();
    return table;
  }

  /**
   * Starts a game for the accounts, seated in their order; computer players take the other seats. From here on the
   * table sends every event: the seats, the start, the rounds. The id of a finished table may be used again.
   */
  start(accounts, { id, mode, lobbyId, rounds, privateCode }) {
    for (const account of accounts) this.leave(account);
    if (this.#tables.has(id)) this.remove(this.#tables.get(id));
    const table = this.#create({ id, mode, lobbyId, rounds, privateCode });
    for (const account of accounts) table.seat(account);
    table.search(Pace.computerArrives);
    return table;
  }

  leave(account) {
    this.of(account)?.leave(account);
  }

  remove(table) {
    table.stop();
    this.#tables.delete(table.state.id);
    delete this.#states[table.state.id];
  }

  #create({ id = this.#service.unguessable.id(), privateCode = "", ...game }) {
    const state = {
      id,
      privateCode,
      ...game,
      phase: "searching",
      dueAt: 0,
      seats: [],
      round: null,
      finishedRounds: [],
    };
    const table = new Table(this.#service, (this.#states[id] = state));
    this.#tables.set(id, table);
    return table;
  }
}
