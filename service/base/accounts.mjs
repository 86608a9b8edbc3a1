import { createHash } from "node:crypto";

import { need } from "./check.mjs";
import { own } from "./values.mjs";

const TOKENS_KEPT = 8;

const digest = (token) => createHash("sha256").update(token).digest("hex");

/** Every player, as a plain object that features add their own keys to. Tokens are kept as digests only. */
export class Accounts {
  #accounts;
  #defaults = [];
  #views = { profile: [], card: [] };
  #unguessable;

  constructor(store, unguessable) {
    this.#accounts = store.section("accounts");
    this.#unguessable = unguessable;
  }

  /** Keys that every account has; those made before the feature existed get them too. */
  addState(makeDefaults) {
    this.#defaults.push(makeDefaults);
    for (const account of Object.values(this.#accounts)) this.#complete(account, makeDefaults);
  }

  /** Keys of the profile, which only its owner sees. */
  addToProfile(describe) {
    this.#views.profile.push(describe);
  }

  /** Keys of the card that other players see. The profile includes them. */
  addToCard(describe) {
    this.#views.card.push(describe);
  }

  card(account) {
    return Object.assign({}, ...this.#views.card.map((describe) => describe(account)));
  }

  profile(account) {
    return Object.assign(this.card(account), ...this.#views.profile.map((describe) => describe(account)));
  }

  /** But for the deleted ones. */
  get all() {
    return Object.values(this.#accounts).filter(({ isDeleted }) => !isDeleted);
  }

  byId(id) {
    return own(this.#accounts, id);
  }

  byToken(token) {
    if (typeof token !== "string") return undefined;
    const wanted = digest(token);
    return Object.values(this.#accounts).find((account) => account.tokens.includes(wanted));
  }

  create(values = {}) {
    const account = { _id: this.#unguessable.id(), tokens: [], ...values };
    for (const makeDefaults of this.#defaults) this.#complete(account, makeDefaults);
    return (this.#accounts[account._id] = account);
  }

  /** Leaves a blank account with those values, which only its id and its tokens still lead to. */
  erase(account, values) {
    const { _id, tokens } = account;
    for (const key of Object.keys(account)) delete account[key];
    Object.assign(account, { _id, tokens, isDeleted: true }, values);
    for (const makeDefaults of this.#defaults) this.#complete(account, makeDefaults);
  }

  issueToken(account) {
    const token = this.#unguessable.token();
    account.tokens = [...account.tokens, digest(token)].slice(-TOKENS_KEPT);
    return token;
  }

  #complete(account, makeDefaults) {
    for (const [key, value] of Object.entries(makeDefaults(account))) account[key] ??= value;
  }
}

export const balances = ({ coins, cash }) => ({ coins, cash });

/** Returns the new balances. */
export function credit(account, { coins = 0, cash = 0 }) {
  account.coins += coins;
  account.cash += cash;
  return balances(account);
}

/** Takes the whole price or refuses. Returns the new balances. */
export function charge(account, { coins = 0, cash = 0 }) {
  need(account.coins >= coins, "not_enough_coins");
  need(account.cash >= cash, "not_enough_cash");
  return credit(account, { coins: -coins, cash: -cash });
}
