import { EventEmitter, once } from "node:events";
import fs from "node:fs";
import https from "node:https";

import { Accounts } from "./accounts.mjs";
import { Refusal } from "./check.mjs";
import { Cipher } from "./cipher.mjs";
import { HOST, gameSettings } from "./credentials.mjs";
import { Faults } from "./faults.mjs";
import { Rest } from "./rest.mjs";
import { Sockets } from "./sockets.mjs";

const FEATURES = new URL("../features/", import.meta.url);

/** What a feature is handed: the shared parts, and the ways to add to the service. See docs/service.md. */
export class Service {
  #credentials;
  #news = new EventEmitter().setMaxListeners(0);
  #links = new Set();
  #server;
  commands = new Map();

  constructor({ config, credentials, store, clock, random, unguessable, filesFolder }) {
    Object.assign(this, { config, store, clock, random, unguessable, filesFolder });
    this.#credentials = credentials;
    this.cipher = new Cipher(credentials.trafficKey);
    this.accounts = new Accounts(store, unguessable);
    this.faults = new Faults(this);
    this.rest = new Rest(this);
    this.sockets = new Sockets(this);
  }

  /** `handler({account, body, params, headers})` returns the reply. Only an `open` route works without a token. */
  route(method, path, handler, options) {
    this.rest.addRoute(method, path, handler, options);
  }

  /** A plain GET that anyone may ask for: `handler({params, query})` returns, or promises, `{type, body}`. */
  page(path, handler, options) {
    this.rest.addPage(path, handler, options);
  }

  /** `handler({account, body})` returns the acknowledgement's "data". With `when`, it goes first where that holds. */
  event(number, handler, options) {
    this.sockets.addHandler(number, handler, options);
  }

  /** A command for tests: `handler(command)` returns the result. `command.account` is the account it is about. */
  command(name, handler) {
    this.commands.set(name, handler);
  }

  /** Features tell each other what happened; listeners run at once. */
  on(news, listener) {
    this.#news.on(news, listener);
  }

  announce(news, details) {
    this.#news.emit(news, details);
  }

  push(account, number, payload) {
    this.sockets.push(account, number, payload);
  }

  get now() {
    return this.clock.now;
  }

  /** Both return what cancels the timer. Timers end with the process: keep the time in the state, and set them again. */
  at(time, task) {
    return this.clock.at(time, () => this.perform(task));
  }

  after(delay, task) {
    return this.at(this.now + delay, task);
  }

  /** Everything that changes state runs through here: the work, then the disk, then its answer, then its pushes. */
  perform(work, onDone, onRefused) {
    let answer;
    try {
      const result = work();
      this.store.save();
      answer = () => onDone?.(result);
    } catch (error) {
      const refusal = this.refusalFor(error);
      answer = () => onRefused?.(refusal);
    }
    answer();
    this.sockets.flush();
  }

  refusalFor(error) {
    if (error instanceof Refusal) return error;
    console.error(error);
    return new Refusal("internal_error", {}, 500);
  }

  /** Installs every file of features/, and the index.mjs of every folder there. */
  async install() {
    const names = fs.readdirSync(FEATURES).sort();
    const files = names.map((name) => new URL(name.endsWith(".mjs") ? name : `${name}/index.mjs`, FEATURES));
    for (const feature of await Promise.all(files.map((file) => import(file)))) feature.default(this);
    this.announce("started", {});
    this.store.save();
  }

  /** Takes a free port when the wanted one is in use. */
  async listen(wantedPort, heartbeat) {
    const server = https.createServer(this.#credentials.tls, (request, response) =>
      this.rest.receive(request, response),
    );
    server.on("connection", (link) => {
      if (this.faults.down) return link.destroy();
      this.#links.add(link);
      link.on("close", () => this.#links.delete(link));
    });
    this.sockets.attach(server, heartbeat);
    const bind = (port) => once(server.listen(port, HOST), "listening");
    await bind(wantedPort).catch(() => bind(0));
    this.#server = server;
  }

  get port() {
    return this.#server.address().port;
  }

  get gameSettings() {
    return gameSettings(this.#credentials, this.port);
  }

  dropConnections() {
    this.sockets.cut();
    for (const link of this.#links) link.destroy();
  }

  close() {
    this.#server.close();
    this.dropConnections();
  }
}
