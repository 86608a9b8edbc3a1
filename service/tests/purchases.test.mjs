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
