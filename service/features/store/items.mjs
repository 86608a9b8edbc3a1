// The cosmetics that an account owns and uses. A slug is a kind and a number: "frame_3".

/** For each kind: its list in the account's inventory, and the account's key for the one in use. */
const KINDS = {
  avatar: { shelf: "avatars", choice: "image" },
  frame: { shelf: "frames", choice: "inventorySelectedFrame" },
  Card: { shelf: "decks", choice: "inventorySelectedCard" },
};
/** Everybody has the first of each kind. */
const FREE_NUMBER = 1;
const SOCIAL_PICTURE = "avatar_0";

const kindOf = (slug) => KINDS[slug.split("_")[0]];
const shelfOf = (account, slug) => account.inventory[kindOf(slug).shelf];

export const numberOf = (slug) => Number(slug.split("_")[1]);

export const owns = (account, slug) =>
  slug === SOCIAL_PICTURE ? Boolean(account.facebookId) : shelfOf(account, slug).includes(numberOf(slug));
export const uses = (account, slug) => account[kindOf(slug).choice] === numberOf(slug);

export function grant(account, slug) {
  shelfOf(account, slug).push(numberOf(slug));
}

export function use(account, slug) {
  account[kindOf(slug).choice] = numberOf(slug);
}

export function takeBack(account, slug) {
  const { shelf, choice } = kindOf(slug);
  account.inventory[shelf] = account.inventory[shelf].filter((number) => number !== numberOf(slug));
  if (uses(account, slug)) account[choice] = FREE_NUMBER;
}
