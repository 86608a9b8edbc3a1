// What a player looks like, owns and has chosen.
import { check, need } from "../base/check.mjs";
import { pickKeys, range } from "../base/values.mjs";

const FREE_AVATARS = 8;
/** Longer than the editor's field: its word filter can lengthen a name. */
const LONGEST_NAME = 32;
const LAST_TUTORIAL_FLAG = 3;
const ID_LETTERS = "ABCDEFGHJKLMNPQRSTUVWXYZ";

const CARD_KEYS = [
  ...["_id", "playerId", "name", "country", "coins", "cash"],
  ...["image", "inventorySelectedFrame", "inventorySelectedCard"],
];

/** What the profile says while no feature says otherwise. */
const restingValues = () => ({
  tableId: "",
  pointsTable: [],
  lastGamePlayer: [],
});

const slugs = (kind, ids) => ids.map((id) => ({ slug: `${kind}_${id}` }));

export default function profile(service) {
  const { accounts, random } = service;

  /** It begins with a letter, since the editor sends it in place of a name that it does not accept. */
  function newPlayerId() {
    const id = `${random.pick(ID_LETTERS)}${random.pick(ID_LETTERS)}${random.between(100000, 999999)}`;
    return accounts.all.some((account) => account.playerId === id) ? newPlayerId() : id;
  }

  accounts.addState((account) => {
    const playerId = account.playerId ?? newPlayerId();
    return {
      playerId,
      name: `Guest${playerId.slice(-4)}`,
      country: 0,
      coins: 0,
      cash: 0,
      image: 1,
      inventorySelectedFrame: 1,
      inventorySelectedCard: 1,
      inventory: { avatars: range(FREE_AVATARS).map((index) => index + 1), frames: [1], decks: [1] },
      settings: { notification: true, chatMute: false },
      tutorialFlag: 0,
      leaderboardPlacements: [0, 0, 0, 0, 0],
    };
  });
  accounts.addToCard((account) => pickKeys(account, [...CARD_KEYS, "leaderboardPlacements"]));
  accounts.addToProfile(({ inventory, settings, tutorialFlag }) => ({
    avatars: slugs("avatar", inventory.avatars),
    profileFrames: slugs("frame", inventory.frames),
    settings,
    tutorialFlag,
  }));

  service.route("GET", "/user/profile", ({ account }) => ({
    data: { ...restingValues(), ...accounts.profile(account) },
  }));

  service.route("PUT", "/user/update-profile", ({ account, body }) => {
    const { avatars, frames } = account.inventory;
    const wanted = { ...account, ...body };
    need(!/\p{Cc}/u.test(check.text(wanted.name, LONGEST_NAME)), "bad_request");
    Object.assign(account, {
      name: wanted.name,
      image: check.oneOf(wanted.image, [account.image, ...avatars, ...(account.facebookId ? [0] : [])]),
      inventorySelectedFrame: check.oneOf(wanted.inventorySelectedFrame, [account.inventorySelectedFrame, ...frames]),
      country: check.int(wanted.country, 0, service.config.country_list.CountryDetails.length - 1),
    });
  });

  service.route("PUT", "/user/settings", ({ account: { settings }, body }) => {
    const changes = Object.entries(body).map(([key, value]) => [
      check.oneOf(key, Object.keys(settings)),
      check.bool(value),
    ]);
    return { data: Object.assign(settings, Object.fromEntries(changes)) };
  });

  service.route("PUT", "/user/pushId", ({ account, body }) => {
    account.pushId = check.text(body.pushId, 4096, 0);
  });

  service.route("PUT", "/user/update-tutorial-flag", ({ account, body }) => {
    account.tutorialFlag = check.int(body.tutorialFlag, 0, LAST_TUTORIAL_FLAG);
  });
}
