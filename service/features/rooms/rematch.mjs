// After a friends' game, those who want another go back to its room.
import { check, need } from "../../base/check.mjs";
import { Event, GameMode } from "../../base/wire.mjs";

export const RematchFlag = Object.freeze({ again: 1, home: 2 });

/** The last answer's tick is seen before the room opens. */
const LAST_ANSWER_SHOWN = 1000;
/** On top of the button's own time, for an answer given in the last moment. */
const GRACE = 1000;

export function addRematch(service) {
  /** The open votes by table. A restart ends them, as it ends everybody's view of the result. */
  const votes = new WeakMap();

  const watchers = (table) => table.accounts.filter((_, seat) => table.state.seats[seat].isWatching);

  function closeAfter(table, delay) {
    const vote = votes.get(table);
    vote.cancelTimer?.();
    vote.cancelTimer = service.after(delay, () => {
      votes.delete(table);
      const stayers = watchers(table).filter((account) => vote.willing.has(account) && service.tables.of(account));
      table.broadcast(Event.prematchGame, { playersInfo: stayers.map((account) => service.accounts.card(account)) });
      if (stayers.length > 1) service.rooms.open(stayers, table.state);
    });
  }

  service.on("gameFinished", ({ table: { id, mode } }) => {
    if (mode !== GameMode.friends) return;
    const table = service.tables.all.find(({ state }) => state.id === id);
    votes.set(table, { willing: new Set() });
    closeAfter(table, 1000 * service.config.game_config.rematchBtnTimer + GRACE);
  });

  service.event(Event.rematchGame, ({ account, body }) => {
    const flag = check.oneOf(body.flag, Object.values(RematchFlag));
    const table = service.tables.of(account);
    const vote = votes.get(table);
    if (flag === RematchFlag.again) {
      need(vote, "no_rematch");
      need(account.coins >= table.lobby.bet_coins, "not_enough_coins", { lobbyId: table.state.lobbyId });
      vote.willing.add(account);
    } else if (table?.isOver) {
      vote?.willing.delete(account);
      table.leave(account);
    }
    if (!vote) return;

    const players = table.accounts.map((each) => ({ _id: each._id, rematch: vote.willing.has(each) }));
    table.broadcast(Event.rematchGame, { players });
    if (watchers(table).every((each) => vote.willing.has(each))) closeAfter(table, LAST_ANSWER_SHOWN);
  });
}
