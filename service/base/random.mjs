import { createHash, randomBytes, randomInt } from "node:crypto";

/** The chance of the game: a seed reproduces deals, computer players and prizes. Never a source of secrets. */
export class Random {
  #seed;
  #draws;

  constructor(seed = randomBytes(16).toString("hex")) {
    this.seed(seed);
  }

  seed(seed) {
    this.#seed = seed;
    this.#draws = 0;
  }

  /** Both ends included. */
  between(low, high) {
    const draw = createHash("sha256").update(`${this.#seed}/${this.#draws++}`).digest().readUIntBE(0, 6);
    return low + (draw % (high - low + 1));
  }

  pick(list) {
    return list[this.between(0, list.length - 1)];
  }

  shuffled(list) {
    const rest = [...list];
    return list.map(() => rest.splice(this.between(0, rest.length - 1), 1)[0]);
  }
}

/**
 * Ids, tokens and room codes. A code or a token lets somebody in, so they come from the system's secure source. Only a
 * driven service in a test is given a seed here (`--replayable`), so that a run can be played again step by step.
 */
export class Unguessable {
  #seed;
  #draws = 0;

  constructor(seed) {
    this.#seed = seed;
  }

  get isSeeded() {
    return this.#seed !== undefined;
  }

  /** An id that nothing else has had. */
  id() {
    return this.#bytes(12).toString("hex");
  }

  token() {
    return this.#bytes(24).toString("hex");
  }

  /** Six digits. */
  code() {
    if (!this.isSeeded) return String(randomInt(100_000, 1_000_000));
    return String(100_000 + (this.#bytes(6).readUIntBE(0, 6) % 900_000));
  }

  #bytes(count) {
    if (!this.isSeeded) return randomBytes(count);
    const blocks = [];
    for (let length = 0; length < count; length += 32)
      blocks.push(createHash("sha256").update(`${this.#seed}/unguessable/${this.#draws++}`).digest());
    return Buffer.concat(blocks).subarray(0, count);
  }
}
