/** The game's countdowns keep their own beat, and may ask for a reward this many seconds early. */
const LEEWAY = 2;

/** The seconds until a reward is free again; 0 when it is. */
export function secondsUntil(dueAt, now) {
  const seconds = Math.ceil((dueAt - now) / 1000);
  return seconds > LEEWAY ? seconds : 0;
}
