import { Server } from "socket.io";

import { need } from "./check.mjs";
import { Acknowledgement, Event } from "./wire.mjs";

const PATH = "/socket.io/v1/";
const LONGEST_MESSAGE = 64 * 1024;
/** A replaced connection gets this long to read why, and to close by itself. */
const FAREWELL_TIME = 5000;

const tokenOf = (request) => new URLSearchParams(request.url.split("?")[1]).get("token");

/** The real-time side: one connection an account, numbered emits with acknowledgements, and pushes. */
export class Sockets {
  #service;
  #handlers = [];
  #connections = [];
  #current = new Map();
  #links = new Map();
  #silence;

  constructor(service) {
    this.#service = service;
  }

  attach(server, heartbeat) {
    const io = new Server(server, {
      path: PATH,
      transports: ["websocket"],
      serveClient: false,
      maxHttpBufferSize: LONGEST_MESSAGE,
      allowRequest: (request, decide) => this.#admit(request, decide),
      ...heartbeat,
    });
    io.engine.on("connection", (link) => this.#count(link));
    io.on("connection", (socket) => this.#open(socket));
  }

  addHandler(number, handler, { when } = {}) {
    this.#handlers[when ? "unshift" : "push"]({ number, handler, when });
  }

  /** The packets of each open link after its handshake, by its Engine.IO id. */
  get counts() {
    return Object.fromEntries([...this.#links].map(([link, counts]) => [link.id, counts]));
  }

  /** An Engine.IO packet to every link. */
  sendPacket(type, data) {
    for (const link of this.#links.keys()) link.sendPacket(type, data);
  }

  isOnline(account) {
    return this.#current.has(account._id);
  }

  /** Queued until the state is saved and the sender has its answer. Lost on an account that is not online. */
  push(account, number, payload = {}) {
    if (this.isOnline(account)) this.pushRaw(account, number, this.#seal(`event ${number}`, account, payload));
  }

  pushRaw(account, number, text) {
    this.#current.get(account._id)?.outbox.push({ number, text });
  }

  /** Keeps the pushes that follow from the account for a while. */
  hold(account, delay) {
    const connection = this.#current.get(account._id);
    if (!connection) return;
    const barrier = { isBarrier: true };
    connection.outbox.push(barrier);
    this.#service.after(delay, () => (connection.outbox = connection.outbox.filter((item) => item !== barrier)));
  }

  flush() {
    for (const connection of this.#connections) {
      while (connection.outbox.length && !connection.outbox[0].isBarrier) {
        const { number, text } = connection.outbox.shift();
        if (this.#carries(connection)) connection.socket.emit(String(number), text);
      }
    }
  }

  /** Ends a connection without a word, as a failing network would; without an account, all of them. */
  cut(account) {
    for (const connection of this.#connections.filter((each) => !account || each.account === account)) {
      connection.socket.request.socket.destroy();
      this.#links.delete(connection.socket.conn);
      this.#close(connection);
    }
  }

  /** Lets so many more of the account's messages pass, either way. The connection that has the next loses all the rest. */
  silence(account, after) {
    this.#silence = { account, after };
  }

  isSilent(account) {
    return this.#current.get(account._id)?.isSilent ?? false;
  }

  #seal(kind, account, message) {
    const { cipher, faults } = this.#service;
    return cipher.seal(faults.spoiler?.socketMessage(kind, account, message) ?? message);
  }

  #carries(connection) {
    if (this.#silence?.account === connection.account && this.#silence.after-- === 0) connection.isSilent = true;
    return !connection.isSilent;
  }

  #count(link) {
    const counts = { received: 0, sent: 0 };
    this.#links.set(link, counts);
    link.on("packet", () => counts.received++);
    link.on("packetCreate", () => counts.sent++);
    link.on("close", () => this.#links.delete(link));
  }

  #admit(request, decide) {
    const account = this.#service.accounts.byToken(tokenOf(request));
    const refuse = () => decide("refused", false);
    const serve = () => (account ? decide(null, true) : refuse());
    const drop = () => request.socket.destroy();
    this.#service.faults.intercept(
      { on: "/socket", user: account?._id },
      { serve, drop, answer: refuse, answerRaw: refuse },
    );
  }

  #open(socket) {
    const account = this.#service.accounts.byToken(tokenOf(socket.request));
    if (!account) return socket.disconnect(true);

    const connection = { socket, account, outbox: [] };
    socket.onAny((name, ...rest) => this.#receive(connection, Number(name), rest[0], rest.at(-1)));
    socket.on("disconnect", () => this.#close(connection));
    this.#service.perform(() => {
      this.#replace(this.#current.get(account._id));
      this.#connections.push(connection);
      this.#current.set(account._id, connection);
      this.#service.announce("connected", { account });
    });
  }

  #replace(older) {
    if (!older) return;
    older.outbox = [];
    this.push(older.account, Event.removeOldSocket);
    older.cancelFarewell = this.#service.after(FAREWELL_TIME, () => older.socket.disconnect(true));
  }

  #close(connection) {
    this.#connections = this.#connections.filter((other) => other !== connection);
    connection.cancelFarewell?.();
    const { account } = connection;
    if (this.#current.get(account._id) !== connection) return;
    this.#current.delete(account._id);
    this.#service.perform(() => this.#service.announce("disconnected", { account }));
  }

  #receive(connection, number, text, acknowledge) {
    if (!this.#carries(connection)) return;
    const { cipher, faults } = this.#service;
    const body = cipher.open(text);

    const answerRaw = (reply) => typeof acknowledge === "function" && this.#carries(connection) && acknowledge(reply);
    const answer = (status, data) => answerRaw(this.#seal(`ack ${number}`, connection.account, { status, data }));
    const serve = () =>
      this.#service.perform(
        () => this.#handle(connection, number, body),
        (result) =>
          result instanceof Acknowledgement ? answer(result.status, result.data) : answer(200, result ?? {}),
        (refusal) => answer(refusal.status, refusal.body),
      );
    faults.intercept({ on: number, user: connection.account._id, body }, { serve, drop() {}, answer, answerRaw });
  }

  #handle(connection, number, body) {
    const { account } = connection;
    need(this.#current.get(account._id) === connection, "connected_elsewhere");
    const message = { account, body: need(body, "bad_request") };
    const entry = this.#handlers.find((each) => each.number === number && (!each.when || each.when(message)));
    return need(entry, "unknown_event").handler(message);
  }
}
