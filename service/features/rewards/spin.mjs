// The lucky wheel: one free spin a day, then one for each watched video. A spin is granted first and paid at its claim.
import { credit } from "../../base/accounts.mjs";
import { check, need } from "../../base/check.mjs";
import { sum } from "../../base/values.mjs";
import { secondsUntil } from "./waiting.mjs";

const SpinType = { free: 0, video: 1 };

/** A prize twice as large comes half as often. */
function draw(slots, random) {
  const largest = Math.max(...slots.map(({ prizeAmount }) => prizeAmount));
  const weights = slots.map(({ prizeAmount }) => Math.round(largest / prizeAmount));
  let ticket = random.between(1, sum(weights));
  return slots.find((_, index) => (ticket -= weights[index]) <= 0);
}

export default function spin(service) {
  const rules = () => service.config.lucky_spin;
  const slots = () => rules().slots.slice(0, rules().maxSlots);

  function standing({ spin }) {
    const dailySpinTimeLeft = secondsUntil(spin.dueAt, service.now);
    return { dailySpinTimeLeft, dailySpinAdsLeft: rules().maxVideoCount - (dailySpinTimeLeft ? spin.videos : 0) };
  }

  service.accounts.addState(() => ({ spin: { dueAt: 0, videos: 0, granted: null } }));
  service.accounts.addToProfile(standing);

  service.route("POST", "/daily_spin/get", ({ account: { spin }, body }) => {
    const isFree = check.oneOf(body.type, Object.values(SpinType)) === SpinType.free;
    if (isFree) need(!secondsUntil(spin.dueAt, service.now), "too_early");
    else need(spin.dueAt && spin.videos < rules().maxVideoCount, "no_spins_left");

    const unclaimed = slots().find(({ slot }) => slot === spin.granted?.slot);
    const { slot, prizeAmount } = unclaimed ?? draw(slots(), service.random);
    spin.granted = { _id: service.unguessable.id(), slot, coins: Number(prizeAmount), isFree };
    return { data: { _id: spin.granted._id, slot } };
  });

  service.route("POST", "/daily_spin/claim", ({ account, body }) => {
    const { granted, videos } = account.spin;
    need(granted?._id === check.text(body.dailySpinId), "nothing_to_claim");
    const used = granted.isFree ? { dueAt: service.now + rules().time * 1000, videos: 0 } : { videos: videos + 1 };
    Object.assign(account.spin, used, { granted: null });
    return { data: { ...credit(account, granted), ...standing(account) } };
  });
}
