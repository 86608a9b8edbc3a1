// Private rooms: what a player may ask of them, and what the profile says about them.
import { check, need } from "../../base/check.mjs";
import { Acknowledgement, Event, GameMode } from "../../base/wire.mjs";
import { SEATS } from "../tables/rules.mjs";
import { playersOf } from "../tables/views.mjs";
import { addChallenges } from "./challenges.mjs";
import { addRematch } from "./rematch.mjs";
import { Rooms } from "./rooms.mjs";
import { needSameVersion } from "./versions.mjs";

const ROUNDS = [1, 5];

function needStake({ tables }, account, lobbyId) {
  need(account.coins >= tables.lobby(lobbyId).bet_coins, "not_enough_coins", { lobbyId });
}

/** The table that the account's room has become. */
function startedTable({ tables }, account) {
  const table = tables.of(account);
  return table?.state.mode === GameMode.friends && !table.isOver ? table : undefined;
}

function create(service, account, { lobbyId, rounds }) {
  check.oneOf(rounds, ROUNDS);
  needStake(service, account, lobbyId);
  return new Acknowledgement(201, service.rooms.view(service.rooms.open([account], { lobbyId, rounds })));
}

function join(service, account, code) {
  const { rooms, tables } = service;
  const hasCode = ({ privateCode }) => privateCode === code;
  need(!tables.all.some((table) => !table.isOver && hasCode(table.state)), "room_full");
  const room = need(rooms.all.find(hasCode), "room_delete");
  if (rooms.of(account) !== room) {
    need(room.memberIds.length < SEATS, "room_full");
    needSameVersion(account, rooms.members(room)[0]);
    needStake(service, account, room.lobbyId);
    rooms.join(room, account);
  }
  return rooms.view(room);
}

/** The owner's game asks again at every list of four, also when the table has taken over. */
function start(service, account) {
  if (startedTable(service, account)) return;
  const room = need(service.rooms.of(account), "room_delete");
  need(room.memberIds[0] === account._id, "not_the_owner");
  need(room.memberIds.length > 1, "not_enough_players");
  service.rooms.start(room);
}

/** Until the stakes are taken it costs nothing. */
function leave(service, account) {
  const table = startedTable(service, account);
  need(!table?.hasStarted, "game_started");
  table?.leave(account);
  service.rooms.leave(account);
}

function details(service, account) {
  const table = startedTable(service, account);
  if (table) return { tableId: table.state.id, players: playersOf(table) };
  return service.rooms.view(need(service.rooms.of(account), "room_delete"));
}

/** The lobby opens the room at the first event; a room that is still on the screen listens only to the second. */
function resume(service, account) {
  const view = service.rooms.view(service.rooms.of(account));
  service.push(account, Event.rejoinMatchMaking, { data: view });
  service.push(account, Event.joinRoom, view);
  // With "data", it would mean that there is nothing to resume.
  return new Acknowledgement(200);
}

export default function roomsFeature(service) {
  const rooms = (service.rooms = new Rooms(service));
  const isInRoom = ({ account }) => Boolean(rooms.of(account));

  service.accounts.addToProfile((account) => {
    const room = rooms.of(account);
    return room ? { tableId: room.id, mode: GameMode.friends } : {};
  });

  service.event(Event.createRoom, ({ account, body }) => create(service, account, body));
  service.event(Event.joinRoom, ({ account, body }) => join(service, account, check.text(body.privateCode)));
  service.event(Event.leaveRoom, ({ account }) => leave(service, account));
  service.event(Event.startGame, ({ account }) => start(service, account));
  service.event(Event.roomDetails, ({ account }) => details(service, account));
  service.event(Event.leaveGame, ({ account }) => rooms.leave(account), { when: isInRoom });
  service.event(Event.tableInit, ({ account }) => resume(service, account), {
    when: (message) => "tableId" in message.body && isInRoom(message),
  });

  service.on("connected", ({ account }) => rooms.welcomeBack(account));
  service.on("disconnected", ({ account }) => rooms.awaitReturn(account));
  service.on("gameStarted", ({ accounts }) => accounts.forEach((account) => rooms.leave(account)));

  addChallenges(service);
  addRematch(service);
}
