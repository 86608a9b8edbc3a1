// The ladder of free coins. Its first step, the daily gift, starts the day after which it begins again.
import { credit } from "../../base/accounts.mjs";
import { need } from "../../base/check.mjs";
import { secondsUntil } from "./waiting.mjs";

export default function freeCoins(service) {
  function standing({ ladder }) {
    const freeCoinTimeLeft = secondsUntil(ladder.resetsAt, service.now);
    return { freeCoinTimeLeft, freeCoinAdsViewed: freeCoinTimeLeft ? ladder.steps : 0 };
  }

  service.accounts.addState(() => ({ ladder: { resetsAt: 0, steps: 0 } }));
  service.accounts.addToProfile(standing);

  service.route("POST", "/free_coins/claim", ({ account }) => {
    const { slots, maxVideoCount, time } = service.config.free_coins;
    const step = standing(account).freeCoinAdsViewed;
    const reward = need(step < maxVideoCount && slots[step], "nothing_to_claim");
    if (step === 0) account.ladder.resetsAt = service.now + time * 1000;
    account.ladder.steps = step + 1;
    return { data: { ...credit(account, reward), ...standing(account) } };
  });
}
