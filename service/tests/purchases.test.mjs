import assert from "node:assert/strict";
import test from "node:test";

import { openService } from "./support.mjs";

const verify = (player, { productId }, receipt) =>
  player.call("POST", "/iap_pack/verify_iap", {
    productId,
    purchaseToken: "sandbox-token-1",
    txnId: "sandbox-order-1",
    ...receipt,
  });

test("a receipt is credited once, whoever brings it and for whatever pack", async (t) => {
  const { config, player } = await openService(t);
  const [buyer, other] = [await player({ coins: 7, cash: 1 }), await player()];
  const [pack, larger] = config.iap_pack.coinsPack;

  assert.deepEqual((await verify(buyer, pack)).body.data, {
    coins: 7 + pack.coins,
    cash: 1,
    iapPackDetails: { productId: pack.productId, type: "coinsPack", coins: pack.coins, cash: 0 },
  });

  const refusals = [
    [buyer, pack, {}, "duplicate_transaction"],
    [other, larger, { txnId: "sandbox-order-2" }, "duplicate_transaction"],
    [buyer, pack, { purchaseToken: "forged" }, "invalid_transaction"],
    [buyer, pack, { purchaseToken: ["sandbox-token-2"] }, "invalid_transaction"],
    [buyer, { productId: "unknown" }, { purchaseToken: "sandbox-token-2" }, "invalid_iap_productId"],
  ];
  for (const [who, what, receipt, message] of refusals) {
    assert.deepEqual(await verify(who, what, receipt), { status: 400, body: { message } });
  }
  assert.equal((await buyer.profile()).coins, 7 + pack.coins);
});

test("the one-time packs mark the profile, and the special one brings its items", async (t) => {
  const { config, player, command } = await openService(t);
  const buyer = await player();
  await verify(buyer, config.iap_pack.starterPack[0]);
  await verify(buyer, config.iap_pack.smallPack[0], { purchaseToken: "sandbox-token-2" });

  const profile = await buyer.profile();
  assert.deepEqual([profile.isStarterPackPurchased, profile.isSmallPackPurchased], [1, true]);
  const decks = command("account").inventory.decks.map((number) => ({ slug: `Card_${number}` }));
  const owned = [...profile.avatars, ...profile.profileFrames, ...decks].map(({ slug }) => slug);
  for (const { slug } of config.iap_pack.smallPack[0].inventoryRewards) assert.ok(owned.includes(slug), slug);
});

test("a refund is announced once, and reverting it takes back what is left of it, once", async (t) => {
  const { config, player, command } = await openService(t);
  const buyer = await player({ coins: 100 });
  const revert = async () => (await buyer.call("POST", "/user/revert-refunded-rewards")).body.data;
  await verify(buyer, config.iap_pack.smallPack[0]);
  await buyer.call("PUT", "/user/inventory/select-inventory/Card_6");
  await buyer.call("PUT", "/user/inventory/purchase-inventory/frame_3");

  command("refund");
  for (const pushes of [1, 0]) {
    await buyer.call("POST", "/iap_pack/check-refunds");
    assert.equal((await buyer.news()).filter(({ number }) => number === 41).length, pushes);
  }
  assert.equal((await buyer.profile()).pendingRefundPopup, true);

  const { coins, inventorySelectedCard, isSmallPackPurchased } = await revert();
  assert.deepEqual([coins, inventorySelectedCard, isSmallPackPurchased], [0, 1, false]);
  const { inventory } = command("account", { patch: { coins: 900 } });
  assert.deepEqual([inventory.decks, inventory.frames], [[1], [1, 3]]);
  assert.equal((await revert()).coins, 900);
  assert.equal((await buyer.profile()).pendingRefundPopup, false);
});

test("an item is had only on its own terms, and paid for once", async (t) => {
  const { player } = await openService(t);
  const buyer = await player({ coins: 4500 });
  const [select, watch, buy] = [
    "/inventory/select-inventory",
    "//inventory/ads-counter",
    "/inventory/purchase-inventory",
  ];

  const steps = [
    [select, "Card_3", "inventory_locked"],
    [watch, "Card_3", "no_ads_remaining"],
    [buy, "Card_2", "not_for_sale"],
    [buy, "Card_6", "not_for_sale"],
    [buy, "Card_5", "not_enough_cash"],
    [buy, "constructor", "invalid_inventory"],
    [buy, "Card_3"],
    [buy, "Card_3", "already_purchased"],
    [watch, "Card_2"],
    [select, "Card_2", "inventory_locked"],
    [watch, "Card_2"],
    [select, "Card_2"],
  ];
  for (const [action, id, refusal] of steps) {
    assert.equal((await buyer.call("PUT", `/user${action}/${id}`)).body.message, refusal, `${action} ${id}`);
  }
  const { coins, inventorySelectedCard } = await buyer.profile();
  assert.deepEqual([coins, inventorySelectedCard], [500, 2]);
});
