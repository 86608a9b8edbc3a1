// Packs that were paid for in the platform's store.
import { credit } from "../base/accounts.mjs";
import { need } from "../base/check.mjs";

/** There is no store on this machine to ask, so a receipt is good when it has the form of the sandbox's. */
const SANDBOX_TOKEN = /^sandbox-token-\w{1,64}$/;
const SANDBOX_ORDER = /^sandbox-order-\w{1,64}$/;

const SHELVES = { avatar: "avatars", frame: "frames", Card: "decks" };

const matches = (form, text) => typeof text === "string" && form.test(text);

/** Returns the slugs that the player did not own before. */
function grantItems({ inventory }, rewards = []) {
  const granted = [];
  for (const { slug } of rewards) {
    const [kind, number] = slug.split("_");
    const shelf = inventory[SHELVES[kind]];
    if (shelf.includes(Number(number))) continue;
    shelf.push(Number(number));
    granted.push(slug);
  }
  return granted;
}

export default function purchases(service) {
  const { accounts } = service;
  /** By purchase token, for all players: who was credited, and with what. */
  const receipts = service.store.section("receipts");

  accounts.addState(() => ({ isStarterPackPurchased: 0, isSmallPackPurchased: false }));
  accounts.addToProfile(({ isStarterPackPurchased, isSmallPackPurchased }) => {
    return { isStarterPackPurchased, isSmallPackPurchased };
  });

  service.route("POST", "/iap_pack/verify_iap", ({ account, body: { productId, purchaseToken, txnId } }) => {
    const packs = Object.values(service.config.iap_pack).flat();
    const pack = need(
      packs.find((each) => each.productId === productId),
      "invalid_iap_productId",
    );
    need(matches(SANDBOX_TOKEN, purchaseToken) && matches(SANDBOX_ORDER, txnId), "invalid_transaction");
    need(!receipts[purchaseToken], "duplicate_transaction");

    const iapPackDetails = { productId, type: pack.type, coins: pack.coins, cash: pack.cash };
    const items = grantItems(account, pack.inventoryRewards);
    receipts[purchaseToken] = { user: account._id, txnId, ...iapPackDetails, items };

    const data = { ...credit(account, pack), iapPackDetails };
    if (pack.type === "starterPack") data.isStarterPackPurchased = account.isStarterPackPurchased = 1;
    if (pack.type === "smallPack") data.isSmallPackPurchased = account.isSmallPackPurchased = true;
    return { message: "success", data };
  });
}
