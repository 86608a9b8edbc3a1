// Purchases whose money the store has given back. A receipt's `refund` goes from "granted" (by the store) through
// "announced" (to the player) to "reverted" (what it gave is taken back).
import { credit } from "../../base/accounts.mjs";
import { need } from "../../base/check.mjs";
import { pickKeys } from "../../base/values.mjs";
import { Event } from "../../base/wire.mjs";
import { takeBack } from "./items.mjs";

const REVERTED_KEYS = [
  ...["coins", "cash", "image", "inventorySelectedFrame", "inventorySelectedCard"],
  ...["isStarterPackPurchased", "isSmallPackPurchased"],
];

function revert(account, receipt) {
  // What was spent already is lost to the house: no balance goes below zero.
  credit(account, { coins: -Math.min(receipt.coins, account.coins), cash: -Math.min(receipt.cash, account.cash) });
  receipt.items.forEach((slug) => takeBack(account, slug));
  if (receipt.type === "starterPack") account.isStarterPackPurchased = 0;
  if (receipt.type === "smallPack") account.isSmallPackPurchased = false;
  receipt.refund = "reverted";
}

export default function refunds(service) {
  const receipts = service.store.section("receipts");
  const receiptsOf = (account, refund) =>
    Object.values(receipts).filter((receipt) => receipt.user === account._id && receipt.refund === refund);

  service.accounts.addToProfile((account) => ({ pendingRefundPopup: receiptsOf(account, "announced").length > 0 }));

  service.route("POST", "/iap_pack/check-refunds", ({ account }) => {
    const granted = receiptsOf(account, "granted");
    granted.forEach((receipt) => (receipt.refund = "announced"));
    if (granted.length) service.push(account, Event.iapRefundUpdate, {});
  });

  service.route("POST", "/user/revert-refunded-rewards", ({ account }) => {
    receiptsOf(account, "announced").forEach((receipt) => revert(account, receipt));
    return { data: pickKeys(account, REVERTED_KEYS) };
  });

  service.command("refund", ({ account }) => {
    need(receiptsOf(account, undefined).at(-1), "no_purchase").refund = "granted";
  });
}
