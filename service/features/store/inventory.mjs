// The card backs, frames and avatars: how each is won, and which are in use. An item's id is its slug.
import { charge } from "../../base/accounts.mjs";
import { need } from "../../base/check.mjs";
import { grant, numberOf, owns, use, uses } from "./items.mjs";

/** What an item costs: coins, cash or watched videos. The others are free from the start, or come with a pack. */
const TERMS = {
  Card_2: { videos: 2 },
  Card_3: { coins: 4000 },
  Card_4: { coins: 15_000 },
  Card_5: { cash: 25 },
  frame_2: { videos: 1 },
  frame_3: { coins: 2000 },
  frame_4: { coins: 5000 },
  frame_5: { videos: 3 },
  frame_6: { coins: 12_000 },
  frame_7: { cash: 10 },
  frame_8: { videos: 5 },
  frame_9: { cash: 20 },
  frame_10: { coins: 50_000 },
  frame_11: { cash: 40 },
  avatar_9: { videos: 2 },
  avatar_12: { coins: 8000 },
  avatar_13: { cash: 15 },
  avatar_14: { videos: 4 },
};

export default function inventory(service) {
  service.accounts.addState(() => ({ videosWatchedFor: {} }));

  function catalogue() {
    const { avatar, profileFrames, cards } = service.config.inventory_config;
    return { cards: cards.names.map((name, i) => ({ slug: `Card_${i + 1}`, name })), profileFrames, avatar };
  }

  const packWith = (slug) =>
    Object.values(service.config.iap_pack)
      .flat()
      .find((pack) => pack.inventoryRewards?.some((reward) => reward.slug === slug));

  function describe(account, { slug, name }) {
    const { coins = 0, cash = 0, videos = 0 } = TERMS[slug] ?? {};
    const [isOwned, pack] = [owns(account, slug), packWith(slug)];
    return {
      _id: slug,
      slug,
      text: name,
      inventoryNumber: numberOf(slug),
      coins,
      cash,
      remainingAds: isOwned ? 0 : videos - (account.videosWatchedFor[slug] ?? 0),
      isIapLocked: Boolean(pack),
      productId: pack?.productId ?? "",
      isSelected: uses(account, slug),
      isPurchased: isOwned && !videos,
      isInventoryCanUse: isOwned,
    };
  }

  /** `act(account, entry)` changes the account; `wrap` places the item's new entry in the answer. */
  function itemRoute(path, act, wrap = (data) => data) {
    service.route("PUT", `${path}/:id`, ({ account, params }) => {
      const items = Object.values(catalogue()).flat();
      const item = need(
        items.find(({ slug }) => slug === params.id),
        "invalid_inventory",
      );
      act(account, describe(account, item));
      return { data: wrap({ userInventoryDetails: [describe(account, item)] }) };
    });
  }

  service.route("GET", "/user/inventory/list", ({ account }) => {
    const isInReach = ({ slug }) => owns(account, slug) || TERMS[slug] || packWith(slug);
    const listed = (items) => items.filter(isInReach).map((item) => describe(account, item));
    const lists = Object.entries(catalogue()).map(([key, items]) => [key, listed(items)]);
    return { data: { ...Object.fromEntries(lists), emoji: [] } };
  });

  itemRoute("/user/inventory/select-inventory", (account, { slug, isInventoryCanUse }) => {
    need(isInventoryCanUse, "inventory_locked");
    use(account, slug);
  });

  itemRoute("/user//inventory/ads-counter", (account, { slug, remainingAds }) => {
    need(remainingAds > 0, "no_ads_remaining");
    account.videosWatchedFor[slug] = (account.videosWatchedFor[slug] ?? 0) + 1;
    if (remainingAds === 1) grant(account, slug);
  });

  function buy(account, { slug, coins, cash, isInventoryCanUse }) {
    need(!isInventoryCanUse, "already_purchased");
    need(coins || cash, "not_for_sale");
    charge(account, { coins, cash });
    grant(account, slug);
  }
  itemRoute("/user/inventory/purchase-inventory", buy, (data) => ({ data }));
}
