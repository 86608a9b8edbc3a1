#pragma once

#include <string>

#include "engine/io/Http.h"
#include "server/ServerTypes.h"

namespace ZServer {

inline constexpr int kHttpOk = 200;
inline constexpr int kHttpRefused = 400;
inline constexpr int kHttpUnauthorized = 401;

/// A completed exchange, deciphered.
struct Reply {
    int status;
    std::string body;
};

/// What the caller is told.
struct Answer {
    ErrorCode code = ERROR_CODE_FAILED;
    std::string text;

    bool operator==(const Answer&) const = default;
};

using ReplyRule = Answer (*)(const Reply&);

/// One call of the REST API. Its address identifies it.
struct Operation {
    engine::HttpMethod method;
    const char* path;
    ReplyRule rule;
};

/// For an exchange that did not complete, where the caller tells a missing network from other failures.
inline ErrorCode transportError(const engine::HttpResponse& response) {
    return response.status == engine::HttpResponse::kNoConnection ? ERROR_CODE_NO_CONNECTION : ERROR_CODE_FAILED;
}

// Whatever a rule does not name is FAILED with the empty text.
namespace rules {

/// A 200 is OK with its body.
Answer byStatus(const Reply& reply);
/// The same, but the body must not be empty.
Answer withBody(const Reply& reply);
/// The same, but the body must be an object with "data".
Answer withData(const Reply& reply);
/// A 200 is OK with the empty text.
Answer statusOnly(const Reply& reply);
/// Any 2xx is OK with its body.
Answer anySuccess(const Reply& reply);

/// By status; a 400 is UNAUTHORIZED with its "message".
Answer orMessage(const Reply& reply);
/// By status; a 400 is FAILED with an object of "responseCode" and "message".
Answer orResponseCode(const Reply& reply);
/// By status; a failure comes with "{}".
Answer orEmptyObject(const Reply& reply);
/// Status only; a 400 that says "already deleted" is OK with its body.
Answer orAlreadyDeleted(const Reply& reply);
/// A 200 with a known "message" is OK with an object of "success" and the reply's "data".
Answer migration(const Reply& reply);

}  // namespace rules
}  // namespace ZServer
