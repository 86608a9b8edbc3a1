/** The time of the wall. Times and delays are milliseconds; `at` returns what cancels the timer. */
export class RealClock {
  get now() {
    return Date.now();
  }

  at(time, task) {
    // A delay that does not fit 32 bits would fire at once, so a long one is taken in stages.
    const longest = 2 ** 31 - 1;
    let timer;
    const arm = () => {
      const delay = Math.max(0, time - this.now);
      timer = delay > longest ? setTimeout(arm, longest) : setTimeout(task, delay);
    };
    arm();
    return () => clearTimeout(timer);
  }
}

/** A time that moves only when it is told to. */
export class VirtualClock {
  #timers = [];

  constructor(now) {
    this.now = now;
  }

  get nextTimer() {
    return this.#timers[0]?.time ?? null;
  }

  at(time, task) {
    const timer = { time: Math.max(time, this.now), task };
    this.#timers.splice(this.#timers.findLastIndex((other) => other.time <= timer.time) + 1, 0, timer);
    return () => (this.#timers = this.#timers.filter((other) => other !== timer));
  }

  advanceTo(time) {
    while (this.#timers[0]?.time <= time) {
      const timer = this.#timers.shift();
      this.now = timer.time;
      timer.task();
    }
    this.now = Math.max(this.now, time);
  }
}
