// The cosmetics and gifts. The game downloads only a version that it does not carry; "{service}" is filled in by the
// service. A picture is named by its packaged file, or by an address.

// prettier-ignore
const AVATARS = ["Classic", "Arjun", "Priya", "Veer", "Maya", "Kabir", "Zara", "Dada", "Ruby", "Detective", "Princess",
  "Prince", "Tiger", "Panda", "Astronaut"];
// prettier-ignore
const FRAMES = ["Gold", "Silver", "Poker Chip", "Laurel", "Blossom", "Four Suits", "Rainbow", "Frost", "Blaze",
  "Showtime", "Jewels", "Royal"];
/** Deck n has the skin "Card_n", counted from 1. */
const DECKS = ["Classic", "Ruby", "Peacock", "Midnight", "Tiger", "Onyx"];

const pictures = (kind, names, first) =>
  names.map((name, i) => ({ slug: `${kind}_${first + i}`, version: "1", image: `${kind}_${first + i}.png`, name }));

export const inventory = {
  avatar: pictures("avatar", AVATARS, 0),
  profileFrames: pictures("frame", FRAMES, 1),
  cards: { slug: "Card", version: "2", image: "{service}/downloads/deck/2", maxCards: DECKS.length, names: DECKS },
  emoji: [],
};

export const gifts = [
  ["Bomb", { coins: 100 }],
  ["Rose", { coins: 50 }],
  ["Tomato", { coins: 50 }],
  ["Egg", { coins: 50 }],
  ["Tea", { coins: 100 }],
  ["Cake", { coins: 200 }],
  ["Heart", { cash: 1 }],
  ["Trophy", { cash: 2 }],
].map(([gName, price], i) => ({
  gID: i + 1,
  gName,
  version: 1,
  gUrl: `{service}/downloads/gift/${i + 1}_1`,
  coins: 0,
  cash: 0,
  ...price,
}));
