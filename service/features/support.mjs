// Letters to the support team. They are kept in the state, the oldest first.
import { check } from "../base/check.mjs";

const LONGEST_LINE = 256;
const LONGEST_MESSAGE = 1000;

export default function support(service) {
  const inbox = service.store.section("support", { requests: [] });

  service.route("POST", "/user/support", ({ account, body }) => {
    const topics = service.config.support_topics;
    inbox.requests.push({
      accountId: account._id,
      sentAt: service.now,
      topic: topics[check.int(body.topicId, 0, topics.length - 1)],
      name: check.text(body.name, LONGEST_LINE, 0),
      email: check.text(body.email, LONGEST_LINE),
      message: check.text(body.message, LONGEST_MESSAGE),
      deviceInfo: check.text(body.deviceInfo ?? "", LONGEST_MESSAGE, 0),
      buildVersion: check.text(body.buildVersion ?? "", LONGEST_LINE, 0),
    });
  });

  service.on("accountDeleted", ({ account }) => {
    inbox.requests = inbox.requests.filter(({ accountId }) => accountId !== account._id);
  });

  service.command("supportRequests", () => inbox.requests);
}
