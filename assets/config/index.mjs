// The game's configuration: plain data, from which both the packaged copy and the service's answer are made.
import { ads, update } from "./application.mjs";
import { cardPoints, dealing } from "./cards.mjs";
import { countries } from "./countries.mjs";
import { gifts, inventory } from "./inventory.mjs";
import { lobbies, tableRules } from "./lobbies.mjs";
import { reminders } from "./reminders.mjs";
import { freeCoins, leaderboardPrizes, loginRewards, luckySpin } from "./rewards.mjs";
import { packs, storeItems } from "./store.mjs";
import { abusiveWords, chatPresets, moreGames, resultChatPresets, supportTopics } from "./words.mjs";

export const configuration = {
  // A game that has stored this version ignores the packaged copy: raise it with every change.
  conf_ver: "3",
  lang_ver: "1",

  abusive_words: abusiveWords,
  build_config: { version: "1.0" },
  cards_config: cardPoints,
  cards_predefined_condition: dealing,
  chat_presets: Object.keys(chatPresets),
  country_list: { CountryDetails: countries },
  free_coins: freeCoins,
  game_config: { ...tableRules, ads, update, leaderboard: leaderboardPrizes },
  gift_config: { list: gifts },
  iap_pack: packs,
  inventory_config: inventory,
  lobbies_config: lobbies,
  local_notification: reminders,
  login_rewards: loginRewards,
  lucky_spin: luckySpin,
  more_games: { list: moreGames },
  result_chat_presets: Object.keys(resultChatPresets),
  sdkbox_config: { android: { iap: { items: storeItems } } },
  support_topics: Object.keys(supportTopics),
};
