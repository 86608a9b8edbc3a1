// Deleting an account. Until the term is over its owner can still log in, and take the request back.
import { need } from "../base/check.mjs";

export const DELETION_TERM = 30 * 24 * 60 * 60 * 1000;

export default function deletion(service) {
  const { accounts } = service;

  accounts.addState(() => ({ deletionDueAt: 0 }));
  accounts.addToProfile(({ deletionDueAt }) => ({ isPendingDeletion: deletionDueAt > 0 }));

  function awaitTerm(account) {
    const { deletionDueAt } = account;
    service.at(deletionDueAt, () => {
      if (account.deletionDueAt !== deletionDueAt || account.isDeleted) return;
      // A game that still holds a token meets the notice first, and learns the rest when it tries to revoke.
      accounts.erase(account, { name: "Deleted", deletionDueAt, isGuestLoginReward: false });
      service.announce("accountDeleted", { account });
    });
  }

  service.on("started", () => accounts.all.filter(({ deletionDueAt }) => deletionDueAt).forEach(awaitTerm));

  service.route("DELETE", "/user", ({ account }) => {
    if (account.deletionDueAt) return;
    account.deletionDueAt = service.now + DELETION_TERM;
    awaitTerm(account);
  });

  service.route("PUT", "/user/revoke-account-deletion", ({ account }) => {
    need(!account.isDeleted, "already_deleted", { msg: "already deleted" });
    account.deletionDueAt = 0;
  });
}
