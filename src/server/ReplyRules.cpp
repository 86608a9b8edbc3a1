/*
 * Turns the status and body of a completed exchange into the code and text for the caller. The
 * rules keep no state, so an `Operation` can hold one as a plain function pointer. The stricter
 * ones test the body and then defer to `byStatus`, while those that explain a refusal look at a
 * 400 first.
 */
#include "server/ReplyRules.h"

#include "engine/io/Json.h"

namespace ZServer::rules {
namespace {

using namespace engine;

enum MigrationOutcome { kMigrated = 1, kSwitchLogin = 2 };

// Unparsable text becomes a default `Value`, so the rules need no branch of their own for broken
// JSON.
Value jsonOf(const Reply& reply) { return parseJson(reply.body).value_or(Value{}); }

Answer okIf(bool isGood, const std::string& text) { return isGood ? Answer{ERROR_CODE_OK, text} : Answer{}; }

}  // namespace

Answer byStatus(const Reply& reply) { return okIf(reply.status == kHttpOk, reply.body); }

Answer withBody(const Reply& reply) { return reply.body.empty() ? Answer{} : byStatus(reply); }

Answer withData(const Reply& reply) { return jsonOf(reply).asMap().contains("data") ? byStatus(reply) : Answer{}; }

Answer statusOnly(const Reply& reply) { return okIf(reply.status == kHttpOk, ""); }

// Integer division keeps the hundreds: 204 gives 2 and passes, 302 gives 3 and fails.
Answer anySuccess(const Reply& reply) { return okIf(reply.status / 100 == 2, reply.body); }

Answer orMessage(const Reply& reply) {
    if (reply.status != kHttpRefused) return byStatus(reply);
    return {ERROR_CODE_UNAUTHORIZED, jsonOf(reply)["message"].asString()};
}

Answer orResponseCode(const Reply& reply) {
    if (reply.status != kHttpRefused) return byStatus(reply);
    return {ERROR_CODE_FAILED,
            toJson(ValueMap{{"responseCode", kHttpRefused}, {"message", jsonOf(reply)["message"].asString()}})};
}

Answer orEmptyObject(const Reply& reply) {
    return reply.status == kHttpOk ? byStatus(reply) : Answer{ERROR_CODE_FAILED, "{}"};
}

Answer orAlreadyDeleted(const Reply& reply) {
    if (reply.status != kHttpRefused) return statusOnly(reply);
    return okIf(jsonOf(reply)["msg"].asString() == "already deleted", reply.body);
}

Answer migration(const Reply& reply) {
    const Value json = jsonOf(reply);
    const std::string message = json["message"].asString();
    // Past this line the message is one of the two known ones, so the choice below needs no third
    // case.
    if (reply.status != kHttpOk || (message != "migrate_success" && message != "switch_login")) return {};

    ValueMap result{{"success", message == "migrate_success" ? kMigrated : kSwitchLogin}};
    if (json["data"].isMap()) result["data"] = json["data"];
    return {ERROR_CODE_OK, toJson(result)};
}

}  // namespace ZServer::rules
