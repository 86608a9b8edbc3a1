/*
 * Table-driven checks of how a server reply, made of a status and a body, becomes an answer, made
 * of an error code and a text. The first test calls each rule as a plain function on literal
 * replies and compares whole answers; the second hands raw header text to the token lookup.
 * Neither uses a fixture, a launched game or a running service, so the rows depend on nothing but
 * their own values.
 */
#include <gmock/gmock.h>

#include "server/ReplyRules.h"
#include "server/ServerManager.h"

using namespace ZServer;
using namespace ZServer::rules;

namespace {

TEST(ReplyRules, AnswerEveryReply) {
    const std::string data = R"({"data":[]})";
    const std::string refusal = R"({"message":"too_poor","other":1})";
    const std::string deleted = R"({"msg":"already deleted"})";
    const Answer failed{ERROR_CODE_FAILED, ""};
    const auto ok = [](const std::string& text) { return Answer{ERROR_CODE_OK, text}; };

    // Status and body are varied separately: {withData, {400, data}} fails although the same body
    // passes with 200, and {orResponseCode, {401, refusal}} fails with an empty text while 400
    // yields the message together with the code.
    const std::tuple<ReplyRule, Reply, Answer> cases[] = {
        {byStatus, {200, ""}, ok("")},
        {byStatus, {400, refusal}, failed},
        {withBody, {200, "text"}, ok("text")},
        {withBody, {200, ""}, failed},
        {withBody, {500, data}, failed},
        {withData, {200, data}, ok(data)},
        {withData, {200, refusal}, failed},
        {withData, {200, R"(["data"])"}, failed},
        {withData, {400, data}, failed},
        {statusOnly, {200, data}, ok("")},
        {statusOnly, {404, data}, failed},
        {anySuccess, {201, data}, ok(data)},
        {anySuccess, {500, data}, failed},
        {orMessage, {200, data}, ok(data)},
        {orMessage, {400, refusal}, {ERROR_CODE_UNAUTHORIZED, "too_poor"}},
        {orMessage, {400, ""}, {ERROR_CODE_UNAUTHORIZED, ""}},
        {orMessage, {500, refusal}, failed},
        {orResponseCode, {200, ""}, ok("")},
        {orResponseCode, {400, refusal}, {ERROR_CODE_FAILED, R"({"message":"too_poor","responseCode":400})"}},
        {orResponseCode, {401, refusal}, failed},
        {orEmptyObject, {200, data}, ok(data)},
        {orEmptyObject, {500, data}, {ERROR_CODE_FAILED, "{}"}},
        {orAlreadyDeleted, {200, data}, ok("")},
        {orAlreadyDeleted, {400, deleted}, ok(deleted)},
        {orAlreadyDeleted, {400, ""}, failed},
        {orAlreadyDeleted, {500, deleted}, failed},
        {migration, {200, R"({"message":"migrate_success"})"}, ok(R"({"success":1})")},
        {migration, {200, R"({"message":"switch_login","data":{"a":1}})"}, ok(R"({"data":{"a":1},"success":2})")},
        {migration, {200, refusal}, failed},
        {migration, {400, R"({"message":"migrate_success"})"}, failed},
    };
    for (int row = 0; const auto& [rule, reply, expected] : cases) {
        const Answer given = rule(reply);
        // EXPECT lets the remaining rows run after a mismatch, and the row number, counted from 0,
        // tells which entry it was.
        EXPECT_EQ(given, expected) << "row " << row << " gave " << given.code << ' ' << given.text;
        ++row;
    }
}

TEST(ReplyRules, FindTheTokenAmongTheHeaders) {
    // The last match wins, so "first" followed by "second" gives "second". Blanks around the value
    // are dropped, and an empty value stays empty instead of running on into the next line.
    const std::pair<const char*, const char*> cases[] = {
        {"HTTP/1.1 200 OK\r\nAuthorization: abc \r\nDate: today\r\n", "abc"},
        {"Authorization: first\r\nauthorization:second", "second"},
        {"authorization:\r\nDate: today\r\n", ""},
        {"AUTHORIZATION: abc\r\n", ""},
    };
    for (const auto& [headers, token] : cases) EXPECT_EQ(ServerManager::fetchAuthToken(headers), token) << headers;
}

}  // namespace
