// What brings a player back every day.
import freeCoins from "./freeCoins.mjs";
import spin from "./spin.mjs";
import tasks from "./tasks.mjs";

export default function rewards(service) {
  for (const install of [spin, freeCoins, tasks]) install(service);
}
