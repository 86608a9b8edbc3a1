// The daily and the weekly ranking by coins won. A board opens when it is first needed, and ends at midnight UTC.
import { credit } from "../base/accounts.mjs";
import { check, need } from "../base/check.mjs";
import { pickKeys } from "../base/values.mjs";
import { Event } from "../base/wire.mjs";
import { computerPlayers } from "./tables/computers.mjs";

const DAY = 24 * 3600 * 1000;
const A_MONDAY = Date.UTC(2024, 0, 1);
const [DAILY, WEEKLY] = [1, 2];
const KINDS = { [DAILY]: { name: "daily", length: DAY }, [WEEKLY]: { name: "weekly", length: 7 * DAY } };

const PLACES = 5;
const BOARDS_REMEMBERED = 10;
const LONGEST_PAGE = 100;
const COMPUTERS = 100;
const ROW_KEYS = ["name", "image", "inventorySelectedFrame", "facebookId"];

const dayOf = (time, year) =>
  new Date(time).toLocaleDateString("en-GB", { timeZone: "UTC", day: "numeric", month: "short", year });

function dateOf(type, { endsAt }) {
  const lastDay = dayOf(endsAt - DAY, "numeric");
  return type === DAILY ? lastDay : `${dayOf(endsAt - KINDS[type].length)} - ${lastDay}`;
}

const rowOf = ({ account, rank, score }) => ({ ...pickKeys(account, ROW_KEYS), rank, score });

function pageOf(list, pageNumber, pageSize) {
  const first = check.int(pageNumber, 0, Number.MAX_SAFE_INTEGER) * check.int(pageSize, 1, LONGEST_PAGE);
  return list.slice(first, first + pageSize);
}

class Boards {
  #service;
  /** By type: `{endsAt, scores}`, with the scores by account id. */
  #open;
  /** By type, the latest first. */
  history;

  constructor(service) {
    this.#service = service;
    this.#open = service.store.section("leaderboards");
    this.history = service.store.section("leaderboardHistory", { [DAILY]: [], [WEEKLY]: [] });
  }

  resume() {
    for (const type of [DAILY, WEEKLY]) if (this.#open[type]) this.#closeInTime(type);
  }

  current(type) {
    // The timer may be a moment behind the clock.
    this.#closeIfDue(type);
    if (!this.#open[type]) {
      const { now } = this.#service;
      const { length } = KINDS[type];
      this.#open[type] = { endsAt: now - ((now - A_MONDAY) % length) + length, scores: {} };
      this.#closeInTime(type);
      if (type === DAILY) this.#bringInComputers();
    }
    return this.#open[type];
  }

  addWinnings(account, coins) {
    if (coins <= 0) return;
    for (const { scores } of [this.current(DAILY), this.current(WEEKLY)]) {
      scores[account._id] = (scores[account._id] ?? 0) + coins;
    }
  }

  /** Of equal scores, the one that came on the board first leads. */
  standings({ scores }) {
    return Object.entries(scores)
      .map(([id, score]) => ({ account: this.#service.accounts.byId(id), score }))
      .filter(({ account }) => account && !account.isDeleted)
      .sort((a, b) => b.score - a.score)
      .map((standing, index) => ({ ...standing, rank: index + 1 }));
  }

  /** What they won at tables of their own, so that a lone player has a field to climb: most little, a few much. */
  #bringInComputers() {
    const { random } = this.#service;
    for (const account of computerPlayers(this.#service, COMPUTERS)) {
      this.addWinnings(account, 50 * random.between(1, 6) * random.between(1, 6) * random.between(1, 6));
    }
  }

  #closeInTime(type) {
    this.#service.at(this.#open[type].endsAt, () => this.#closeIfDue(type));
  }

  #closeIfDue(type) {
    const board = this.#open[type];
    if (!board || board.endsAt > this.#service.now) return;
    delete this.#open[type];

    const leaderboardDate = dateOf(type, board);
    const winners = this.standings(board).slice(0, PLACES);
    this.history[type].unshift({ leaderboardDate, leaderboard: winners.map(rowOf) });
    this.history[type].splice(BOARDS_REMEMBERED);
    for (const { account, rank } of winners) this.#award(account, { rank, leaderboardType: type, leaderboardDate });
  }

  #award(account, place) {
    const { leaderboardPlacements, leaderboardPrizes } = account;
    leaderboardPlacements[place.rank - 1]++;
    if (account.isComputer) return;
    const amounts = this.#service.config.game_config.leaderboard[KINDS[place.leaderboardType].name];
    leaderboardPrizes.unshift({
      _id: this.#service.unguessable.id(),
      ...place,
      cash: amounts[place.rank - 1] ?? 0,
      claimed: false,
    });
    this.#service.push(account, Event.dataUpdate, { data: { leaderboardPlacements } });
  }
}

export default function leaderboards(service) {
  const boards = new Boards(service);
  const typeIn = (body) => check.oneOf(body.type, [DAILY, WEEKLY]);

  service.accounts.addState(() => ({ leaderboardPrizes: [] }));
  service.on("started", () => boards.resume());
  service.on("gameFinished", ({ results }) => {
    for (const { account, winnings } of results) boards.addWinnings(account, winnings);
  });

  service.route("POST", "/leaderboard/get", ({ account, body }) => {
    const type = typeIn(body);
    // The week's board includes today's.
    boards.current(DAILY);
    const board = boards.current(type);
    const standings = boards.standings(board);
    return {
      data: {
        highScores: pageOf(standings, body.pageNumber, body.pageSize).map(rowOf),
        userInfo: rowOf(standings.find((each) => each.account === account) ?? { account, rank: -1, score: 0 }),
        nextResetTime: Math.ceil((board.endsAt - service.now) / 1000),
      },
    };
  });

  service.route("POST", "/leaderboard/getHistory", ({ body }) => ({
    data: pageOf(boards.history[typeIn(body)], body.pageNumber, BOARDS_REMEMBERED),
  }));

  service.route("POST", "/leaderboard/getPrizes", ({ account, body }) => {
    const wanted = check.bool(body.claimed);
    return { data: account.leaderboardPrizes.filter(({ claimed }) => claimed === wanted) };
  });

  service.route("PUT", "/leaderboard/claimPrize", ({ account, body }) => {
    const prize = account.leaderboardPrizes.find(({ _id, claimed }) => _id === body._id && !claimed);
    need(prize, "nothing_to_claim").claimed = true;
    credit(account, { cash: prize.cash });
    return { data: { rank: prize.rank, type: prize.leaderboardType, prize: prize.cash } };
  });

  service.command("winOnLeaderboards", ({ account, coins }) => boards.addWinnings(account, coins));
}
