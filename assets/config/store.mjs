import { APPLICATION_ID } from "./application.mjs";
import { inventory } from "./inventory.mjs";

/** The store's own price replaces "displayPrice" once it has answered. */
const pack = (type, name, rupees, contents) => ({
  _id: name,
  type,
  productId: `${APPLICATION_ID}.${name}`,
  image: name,
  isActive: true,
  price: rupees,
  displayPrice: `₹${rupees}`,
  price_currency_code: "INR",
  coins: 0,
  cash: 0,
  ...contents,
});

const RUPEES = [49, 99, 199, 399, 799, 1599];
const ladder = (currency, amounts) =>
  amounts.map((amount, i) => pack(`${currency}Pack`, `${currency}_${i + 1}`, RUPEES[i], { [currency]: amount }));

const picture = (list, slug) => ({ slug, name: list.find((item) => item.slug === slug).name });
const deck = (number) => ({ slug: `Card_${number}`, name: inventory.cards.names[number - 1] });

export const packs = {
  coinsPack: ladder("coins", [5000, 12_000, 30_000, 75_000, 180_000, 450_000]),
  cashPack: ladder("cash", [20, 45, 100, 225, 500, 1200]),
  starterPack: [pack("starterPack", "startpack_1", 79, { oldCoins: 10_000, coins: 20_000, oldCash: 15, cash: 30 })],
  smallPack: [
    pack("smallPack", "smallpack_1", 10, {
      coins: 2500,
      // The offer shows them by position.
      inventoryRewards: [
        picture(inventory.avatar, "avatar_10"),
        picture(inventory.profileFrames, "frame_12"),
        picture(inventory.avatar, "avatar_11"),
        deck(6),
      ],
    }),
  ],
};

/** The products that the game asks the store about. */
export const storeItems = Object.fromEntries(
  Object.values(packs)
    .flat()
    .map(({ productId }) => [productId, { id: productId, type: "consumable" }]),
);
