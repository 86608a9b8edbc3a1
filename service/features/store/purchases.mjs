// Packs that were paid for in the platform's store.
import { credit } from "../../base/accounts.mjs";
import { need } from "../../base/check.mjs";
import { grant, owns } from "./items.mjs";

/** There is no store on this machine to ask, so a receipt is good when it has the form of the sandbox's. */
const SANDBOX_TOKEN = /^sandbox-token-\w{1,64}$/;
const SANDBOX_ORDER = /^sandbox-order-\w{1,64}$/;

const matches = (form, text) => typeof text === "string" && form.test(text);

/** Returns the slugs that the player did not own before. */
function grantItems(account, rewards = []) {
  const granted = rewards.map(({ slug }) => slug).filter((slug) => !owns(account, slug));
  granted.forEach((slug) => grant(account, slug));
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
