import { Refusal, need } from "./check.mjs";
import { parseObject } from "./values.mjs";

const API_ROOT = "/api/v1";
const LONGEST_BODY = 256 * 1024;

/** "/a/:id" takes one segment as `id`, "/a/*rest" all that follow. */
function compile(pattern) {
  return new RegExp(`^${pattern.replace(/:(\w+)/g, "(?<$1>[^/]+)").replace(/\*(\w+)/, "(?<$1>.+)")}$`);
}

function findRoute(routes, method, path) {
  for (const route of routes) {
    const match = route.method === method && route.pattern.exec(path);
    if (match) return { ...route, encoded: match.groups ?? {} };
  }
  return undefined;
}

function parametersOf(route) {
  if (!route) throw new Refusal("not_found", {}, 404);
  try {
    return Object.fromEntries(Object.entries(route.encoded).map(([name, text]) => [name, decodeURIComponent(text)]));
  } catch {
    throw new Refusal("bad_request");
  }
}

/** The HTTP side: the enciphered API, and plain pages beside it. */
export class Rest {
  #service;
  #routes = [];
  #pages = [];

  constructor(service) {
    this.#service = service;
  }

  addRoute(method, pattern, handler, { open = false } = {}) {
    this.#routes.push({ method, pattern: compile(pattern), handler, open, name: `${method} ${pattern}` });
  }

  get routeNames() {
    return this.#routes.map((route) => route.name);
  }

  addPage(pattern, handler, { name } = {}) {
    this.#pages.push({ method: "GET", pattern: compile(pattern), handler, name });
  }

  receive(request, response) {
    const chunks = [];
    let length = 0;
    request.on("data", (chunk) => {
      length += chunk.length;
      if (length > LONGEST_BODY) request.destroy();
      else chunks.push(chunk);
    });
    request.on("end", () => {
      const [path, query] = request.url.split("?");
      if (path.startsWith(`${API_ROOT}/`)) {
        this.#receiveCall(request, response, path.slice(API_ROOT.length), Buffer.concat(chunks).toString());
      } else this.#receivePage(request, response, path, Object.fromEntries(new URLSearchParams(query)));
    });
  }

  #receiveCall({ method, headers: { authorization } }, response, path, text) {
    const { accounts, cipher, faults } = this.#service;
    const body = text ? cipher.open(parseObject(text)?.data) : {};
    const exchange = this.#exchange(response, (value) => cipher.seal(value));

    const call = (headers) => {
      const route = findRoute(this.#routes, method, path);
      const params = parametersOf(route);
      const account = accounts.byToken(authorization);
      if (!account && !route.open) throw new Refusal("unauthorized", {}, 401);
      const reply = route.handler({ account, body: need(body, "bad_request"), params, headers }) ?? {
        message: "success",
      };
      return faults.spoiler?.reply(route.name, account, reply) ?? reply;
    };
    const serve = () => {
      const headers = {};
      this.#service.perform(
        () => call(headers),
        (result) => exchange.answer(200, result, headers),
        (refusal) => exchange.answer(refusal.status, refusal.body),
      );
    };
    faults.intercept({ on: path, method, user: accounts.byToken(authorization)?._id, body }, { ...exchange, serve });
  }

  #receivePage({ method }, response, path, query) {
    const page = findRoute(this.#pages, method, path);
    const exchange = this.#exchange(response, JSON.stringify);
    const serve = async () => {
      try {
        const params = parametersOf(page);
        const { type, body } = await page.handler({ params, query });
        exchange.answerRaw(body, 200, { "content-type": type });
      } catch (error) {
        const refusal = this.#service.refusalFor(error);
        exchange.answer(refusal.status, refusal.body);
      }
    };
    this.#service.faults.intercept({ on: page?.name ?? path, method, path, body: query }, { ...exchange, serve });
  }

  #exchange(response, encode) {
    const drop = () => response.destroy();
    const answerRaw = (text, status, headers) => {
      // A client silently repeats a request that is lost on a connection it has used before.
      response.writeHead(status, { connection: "close", "content-length": Buffer.byteLength(text), ...headers });
      response.end(text);
    };
    const answer = (status, body, headers) => answerRaw(body === undefined ? "" : encode(body), status, headers);
    return { drop, answerRaw, answer };
  }
}
