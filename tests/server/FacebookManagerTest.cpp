/*
 * Feeds the Facebook manager the JSON answers a host would send and checks its login state and
 * token after each. A second test runs a whole login whose profile request fails.
 */
#include "server/FacebookManager.h"
#include "server/ServerManager.h"
#include "support/GameTest.h"

namespace ZServer {
namespace {

using Answer = support::RecordingHost::Answer;
using FacebookManagerTest = support::GameTest;

TEST_F(FacebookManagerTest, FollowsTheHostsAnswers) {
    launchEmpty();
    FacebookManager& facebook = *FacebookManager::getInstance();
    // The steps build on each other, since one manager takes them all. A bare "logout" and
    // unreadable text change nothing, a failed login keeps the old token, and a failed refresh or
    // a broken profile empties it.
    const struct {
        const char* answer;
        bool isLoggedIn;
        const char* token;
    } steps[] = {
        {R"({"func": "refresh", "isLogin": true, "userID": "7", "accessToken": "first"})", true, "first"},
        {R"({"func": "logout"})", true, "first"},
        {"not JSON", true, "first"},
        {R"({"func": "login", "isLogin": false})", false, "first"},
        {R"({"func": "refresh", "isLogin": false, "accessToken": "stale"})", false, ""},
        {R"({"func": "login", "isLogin": true, "userID": "7", "accessToken": "second"})", true, "second"},
        {R"({"func": "fetchProfile", "isError": false, "msg": "no object"})", false, ""},
    };
    for (const auto& step : steps) {
        facebook.onFacebookNativeResponse(step.answer);
        EXPECT_EQ(facebook.isLoggedIn(), step.isLoggedIn) << step.answer;
        EXPECT_EQ(facebook.accessToken, step.token) << step.answer;
    }
}

TEST_F(FacebookManagerTest, AFailedProfileLogsOutAndFailsTheLogin) {
    launchEmpty();
    host.facebookProfile = Answer::Fail;
    // Collecting the outcomes in a list also catches a callback that is called twice.
    std::vector<ErrorCode> outcomes;
    server().loginAs(MODE_FACEBOOK, [&](ErrorCode code, const std::string&) { outcomes.push_back(code); });
    wait(0.2f);
    EXPECT_THAT(outcomes, testing::ElementsAre(ERROR_CODE_FAILED));
    EXPECT_FALSE(host.isFacebookLoggedIn);
}

}  // namespace
}  // namespace ZServer
