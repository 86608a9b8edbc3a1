import { need } from "../../base/check.mjs";

/** What an account is told when its game and the other's differ in version; nothing when they may play together. */
export function versionMismatch({ buildVersion: own }, { buildVersion: other }) {
  const order = own && other ? own.localeCompare(other, "en", { numeric: true }) : 0;
  return order ? { message: "version_mismatch", isOlderVersion: order < 0 } : undefined;
}

export function needSameVersion(account, other) {
  const mismatch = versionMismatch(account, other);
  need(!mismatch, mismatch?.message, mismatch);
}
