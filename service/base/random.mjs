import { createHash, randomBytes } from "node:crypto";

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

/** An id that nothing else has had, whatever the seed. */
export const newId = () => randomBytes(12).toString("hex");
