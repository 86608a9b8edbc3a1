// The computer players. They are accounts like any other, with a record and a purse, but nobody can log in to them.
import { range } from "../../base/values.mjs";

const NAMES = `Aarav Maya Rohan Isla Kabir Nora Priya Theo Anika Omar Meera Felix
  Dev Lena Tara Mateo Ishaan Zoe Sana Hugo Vikram Amara Nikhil Elsa`.split(/\s+/);
const STAKES_IN_PURSE = [5, 30];

function createComputer({ accounts, config, random }, number) {
  const { lobbies } = config.lobbies_config;
  const { avatar, profileFrames } = config.inventory_config;
  // Most of them can afford only the cheaper lobbies.
  const home = Math.min(...range(2).map(() => random.between(0, lobbies.length - 1)));
  const generation = Math.floor(number / NAMES.length);
  return accounts.create({
    isComputer: true,
    name: `${NAMES[number % NAMES.length]}${generation ? generation + 1 : ""}`,
    // Avatar 0 is the blank one.
    image: 1 + (number % (avatar.length - 1)),
    inventorySelectedFrame: random.between(1, profileFrames.length),
    country: random.between(0, config.country_list.CountryDetails.length - 1),
    level: random.between(2, 8) + 4 * home,
    coins: lobbies[home].bet_coins * random.between(...STAKES_IN_PURSE),
    cash: random.between(0, 60),
  });
}

/** All of them; more are made until there are at least that many. */
export function computerPlayers(service, count = NAMES.length) {
  const computers = service.accounts.all.filter((account) => account.isComputer);
  while (computers.length < count) computers.push(createComputer(service, computers.length));
  return computers;
}

/** One that is not playing and can pay the stake, with a face that is new to the company where there is such a one. */
export function findComputer(service, stake, company) {
  const all = computerPlayers(service);
  const idle = all.filter((account) => !service.tables.isPlaying(account));
  const distinct = idle.filter(({ image }) => company.every((other) => other.image !== image));
  const rich = distinct.filter(({ coins }) => coins >= stake);
  const choices = [rich, distinct, idle].find((list) => list.length);
  const account = choices ? service.random.pick(choices) : createComputer(service, all.length);
  if (account.coins < stake) account.coins = stake * service.random.between(...STAKES_IN_PURSE);
  return account;
}
