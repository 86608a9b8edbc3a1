const NOT_CIPHER_TEXT = "<html>not what was asked for</html>";

/** The mishaps that a test has ordered, and what the service has heard. Idle unless the service is driven. */
export class Faults {
  #service;
  #faults = [];
  /** While true, every new connection is reset. */
  down = false;
  /** The requests and emits so far; null while nobody asks. */
  heard = null;
  /** How many HTTP requests and handshakes are being delayed. */
  held = 0;
  /** A Spoiler, which may change what is sent; null while nobody asks. */
  spoiler = null;

  constructor(service) {
    this.#service = service;
  }

  add(fault) {
    this.#faults.push({ times: 1, ...fault });
  }

  clear() {
    this.#faults = [];
  }

  /**
   * Lets a message through to `exchange.serve()`, unless a fault says otherwise. `message.on` is its path or number.
   * The exchange's other operations are `drop()`, `answer(status, body, headers)` and `answerRaw(text, status)`.
   */
  intercept(message, exchange) {
    this.heard?.push(message);
    const fault = this.#take(message.on);
    const proceed = () => {
      if (fault.drop) exchange.drop();
      else if (fault.garbage !== undefined) {
        exchange.answerRaw(fault.garbage === true ? NOT_CIPHER_TEXT : fault.garbage, fault.status ?? 200);
      } else if (fault.status) exchange.answer(fault.status, fault.body, fault.headers);
      else exchange.serve();
    };
    if (!fault.delay) return proceed();
    const requests = typeof message.on === "string" ? 1 : 0;
    this.held += requests;
    this.#service.after(fault.delay, () => {
      this.held -= requests;
      proceed();
    });
  }

  #take(subject) {
    const matches = ({ on }) => (typeof on === "string" ? String(subject).startsWith(on) : (on ?? subject) === subject);
    const strikes = ({ percent }) => percent === undefined || this.#service.random.between(1, 100) <= percent;
    const fault = this.#faults.find((fault) => fault.times !== 0 && matches(fault) && strikes(fault));
    if (fault) fault.times--;
    return fault ?? {};
  }
}
