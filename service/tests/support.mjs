// A real service in the test's own process, and players that reach it over TLS as the game does.
import assert from "node:assert/strict";
import { once } from "node:events";
import fs from "node:fs";
import https from "node:https";
import os from "node:os";
import path from "node:path";
import { buffer } from "node:stream/consumers";

import WebSocket from "ws";

import { Cipher } from "../base/cipher.mjs";
import { VirtualClock } from "../base/clock.mjs";
import { drive } from "../base/driver.mjs";
import { startService } from "../start.mjs";

const START_TIME = Date.UTC(2030, 0, 7, 12);
const NOT_AN_EVENT = 0;

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "tarlow-service-"));
process.on("exit", () => fs.rmSync(scratch, { recursive: true, force: true }));

export const newFolder = () => fs.mkdtempSync(path.join(scratch, "folder-"));

export class Player {
  #socket;
  #acknowledgements = [];
  /** What has arrived and was not taken yet, as `{number, payload}`. */
  events = [];
  token = "";

  constructor(settings) {
    this.use(settings);
  }

  use(settings) {
    this.host = settings.api_host;
    this.ca = fs.readFileSync(settings.ca_file);
    this.cipher = new Cipher(settings.encrypt_key);
  }

  async fetch(path, { method = "GET", text = "" } = {}) {
    const [hostname, port] = this.host.split(":");
    const request = https.request({ hostname, port, path, method, ca: this.ca });
    const [response] = await once(request.setHeader("authorization", this.token).end(text), "response");
    return { status: response.statusCode, headers: response.headers, bytes: await buffer(response) };
  }

  /** Promises `{status, body}`, and keeps the token of a reply that has one. */
  async call(method, path, body) {
    const text = body && JSON.stringify({ data: this.cipher.seal(body) });
    const { status, headers, bytes } = await this.fetch(`/api/v1${path}`, { method, text });
    this.token = headers.authorization ?? this.token;
    return { status, body: JSON.parse(this.cipher.openText(bytes.toString()) || "null") };
  }

  async logIn(identity) {
    this.id = (await this.call("POST", "/user/login", identity)).body.data._id;
    return this;
  }

  async profile() {
    return (await this.call("GET", "/user/profile")).body.data;
  }

  async connect() {
    const url = `wss://${this.host}/socket.io/v1/?EIO=4&transport=websocket&token=${this.token}`;
    this.#socket = new WebSocket(url, { ca: this.ca });
    await once(this.#socket, "message");
    this.#socket.send("40");
    await once(this.#socket, "message");
    this.#socket.on("message", (packet) => this.#receive(packet.toString())).on("error", () => {});
    return this;
  }

  /** Promises the acknowledgement. A text is sent as it is. */
  emit(number, body = {}) {
    return new Promise((resolve) => {
      const id = this.#acknowledgements.push(resolve) - 1;
      this.#socket.send(
        `42${id}${JSON.stringify([`${number}`, typeof body === "string" ? body : this.cipher.seal(body)])}`,
      );
    });
  }

  /** Takes every event that the service has sent so far. */
  async news() {
    await this.emit(NOT_AN_EVENT);
    return this.events.splice(0);
  }

  #receive(packet) {
    const [, type, id, json] = /^4([23])(\d*)(.*)$/.exec(packet) ?? [];
    if (!type) return;
    const parts = JSON.parse(json);
    const payload = this.cipher.open(parts.at(-1));
    if (type === "3") this.#acknowledgements[id](payload);
    else this.events.push({ number: Number(parts[0]), payload });
  }
}

/** Starts a service that ends with the test `t`. `command` speaks the language of its standard input. */
export async function openService(t, { now = START_TIME, ...options } = {}) {
  const credentials = path.join(scratch, "credentials");
  const service = await startService({ clock: new VirtualClock(now), seed: 1, credentials, ...options });
  t.after(() => service.close());
  const answer = drive(service);

  const command = (name, values) => {
    const { ok, result, error } = JSON.parse(answer(JSON.stringify({ do: name, ...values })));
    assert.ok(ok, error);
    return result;
  };
  const visitor = () => new Player(service.gameSettings);
  /** A connected guest, whose account has those values. */
  const player = async (patch = {}) => {
    const { _id: id, token } = command("createAccount", { patch });
    return Object.assign(visitor(), { id, token }).connect();
  };
  return { service, config: service.config, command, visitor, player };
}
