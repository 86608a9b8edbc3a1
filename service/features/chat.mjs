// What players at one table say and give to each other. The sender hears it back like everybody else.
import { charge } from "../base/accounts.mjs";
import { check, need } from "../base/check.mjs";
import { Event, LoginType } from "../base/wire.mjs";

const ChatType = Object.freeze({ preset: 1, emoji: 2, text: 3 });
const LAST_EMOJI = 12;
/** The game's field holds 80 characters. Each may take two code units, and its word filter can lengthen them. */
const LONGEST_TEXT = 320;

function contentOf({ config }, account, { type, index, msg }) {
  check.oneOf(type, Object.values(ChatType));
  if (type === ChatType.emoji) return { type, index: check.int(index, 0, LAST_EMOJI), msg: "" };
  if (type === ChatType.preset) check.oneOf(msg, [...config.chat_presets, ...config.result_chat_presets]);
  else need(account.loginType !== LoginType.guest, "login_required");
  return { type, index: 1, msg: check.text(msg, LONGEST_TEXT) };
}

export default function chat(service) {
  function seatedWith(account, id) {
    const { accounts } = service.tables.placeOf(account).table;
    return need(
      accounts.find(({ _id }) => _id === id),
      "unknown_player",
    );
  }

  service.event(Event.inGameChat, ({ account, body }) => {
    const { table, seat } = service.tables.placeOf(account);
    table.broadcast(Event.inGameChat, { ...contentOf(service, account, body), senderIndex: seat, receiverIndex: 1 });
  });

  service.event(Event.gift, ({ account, body }) => {
    const { table, seat } = service.tables.placeOf(account);
    // Until then the player's coins must cover the stake.
    need(table.hasStarted, "game_not_started");
    const receiverIndex = check.int(body.receiverIndex, 0, table.accounts.length - 1);
    const gift = service.config.gift_config.list.find(({ gID }) => gID === body.giftId);
    const balances = charge(account, need(gift, "unknown_gift"));
    table.broadcast(Event.gift, { giftId: gift.gID, senderIndex: seat, receiverIndex });
    return balances;
  });

  service.event(Event.userDetails, ({ account, body }) => {
    const other = seatedWith(account, body.friendId);
    const flag = service.friends.standing(account, other);
    service.push(account, Event.userDetails, { data: { friendId: other._id, flag } });
  });

  // The game does the muting. It starts each game with nobody muted, and asks for the list when it rejoins one.
  service.accounts.addState(() => ({ chatMuteUserIds: [] }));
  service.accounts.addToProfile(({ chatMuteUserIds }) => ({ chatMuteUserIds }));
  service.on("gameStarted", ({ accounts }) => accounts.forEach((account) => (account.chatMuteUserIds = [])));
  service.event(Event.mutePlayer, ({ account, body }) => {
    const { _id } = seatedWith(account, body.playerId);
    const others = account.chatMuteUserIds.filter((id) => id !== _id);
    account.chatMuteUserIds = check.bool(body.mute) ? [...others, _id] : others;
  });
}
