import { Random } from "./random.mjs";

const EXTREMES = [2 ** 31 - 1, -(2 ** 31), 99, -1, 1e300];
/** What makes the game look at the rest of a message. */
const ENVELOPE = ["status", "message"];

const isContainer = (value) => typeof value === "object" && value !== null;

const mapValues = (object, change) =>
  Object.fromEntries(Object.entries(object).map(([key, value]) => [key, change(value, key)]));

const mapEntries = (container, change) =>
  Array.isArray(container) ? container.map((entry) => change(entry)) : mapValues(container, change);

/** Each spoils a value. `dice.strikes(value)` says whether this one is to suffer. */
export const WAYS = {
  empty(value, dice) {
    if (dice.strikes(value)) return isContainer(value) ? new value.constructor() : null;
    return isContainer(value) ? mapEntries(value, (entry) => WAYS.empty(entry, dice)) : value;
  },
  mistyped(value, dice) {
    if (!dice.strikes(value))
      return isContainer(value) ? mapEntries(value, (entry) => WAYS.mistyped(entry, dice)) : value;
    const others = [7, "text", true, [[]], { key: {} }];
    return dice.pick(others.filter((other) => other.constructor !== value?.constructor));
  },
  extreme(value, dice) {
    if (typeof value === "number") return dice.strikes(value) ? dice.pick(EXTREMES) : value;
    if (!isContainer(value)) return value;
    const spoiled = mapEntries(value, (entry) => WAYS.extreme(entry, dice));
    return Array.isArray(value) ? [...spoiled, ...spoiled.slice(0, dice.pick([0, 1, 9]))] : spoiled;
  },
};

/**
 * Spoils one kind of what a driven service tells the game, and reports on standard error each kind that it meets. A kind
 * is a route ("GET /user/profile"), "event 8" or "ack 8". See tools/spoil.
 */
export class Spoiler {
  #service;
  #order;
  #dice;
  #met = new Set();
  #players = new Set();

  /** With seed 0 every plain value suffers, and an empty message is wholly so; with another, some values of any sort. */
  constructor(service, { kind, way, seed = 0 }) {
    const random = new Random(seed);
    this.#service = service;
    this.#order = { kind, way };
    this.#dice = {
      seed,
      pick: (list) => random.pick(list),
      strikes: (value) => (seed ? random.between(1, isContainer(value) ? 8 : 3) === 1 : !isContainer(value)),
    };
    console.error(`routes ${service.rest.routeNames}`);
  }

  reply(route, account, message) {
    this.#players.add(account);
    return this.#pass(route, message);
  }

  /** The other players of a test never call the API, and are told the truth. */
  socketMessage(kind, account, message) {
    return this.#players.has(account) ? this.#pass(kind, message) : message;
  }

  #pass(kind, message) {
    if (!this.#met.has(kind)) console.error(`met ${kind} at ${this.#service.now} after ${process.uptime()}`);
    this.#met.add(kind);
    const { way } = this.#order;
    if (kind !== this.#order.kind) return message;
    if (way === "empty" && !this.#dice.seed) return {};

    const whole = JSON.parse(JSON.stringify(message));
    const isEnvelope = (key) => ENVELOPE.includes(key) && "data" in whole;
    return mapEntries(whole, (value, key) => (isEnvelope(key) ? value : WAYS[way](value, this.#dice)));
  }
}
