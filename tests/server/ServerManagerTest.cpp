/*
 * Drives the game's server and configuration calls against a controllable service and checks both
 * ends: the code and text that come back, and what the service heard or stored. A test launches
 * the game, may arm faults with service.fault, and awaits a call whose callback ends the wait. A
 * fault is spent by one request to its path, so the next call there meets the normal service
 * again. The calls share the stored token and the player data, which is why failures are also
 * checked for what they leave unchanged.
 */
#include "core/GameController.h"
#include "core/data/PlayerDetailVO.h"
#include "engine/io/Json.h"
#include "server/ConfigManager.h"
#include "support/OnlineTest.h"

using namespace Tarlow;
using support::RecordingHost;

namespace {

class Rest : public support::OnlineTest {
protected:
    // The callback that await passes in carries the result back, so an asynchronous call reads
    // like a plain return value here.
    ErrorCode logIn(int mode) {
        return await([=](auto done) { server().loginAs(mode, done); }).code;
    }
    ErrorCode fetchProfile() {
        return await([](auto done) { server().getProfile(done); }).code;
    }
    Outcome download() {
        return await([](auto done) { configManager().downloadGC(done); });
    }
    static std::string storedToken() { return game().getStringForKey("authToken"); }
    // This is the "_id" field. The account has a separate "playerId" field too, and that one is
    // what the host receives as crash user id.
    static std::string playerId() { return game().playerVO->getStrValueFor("_id"); }
};

TEST_F(Rest, AGuestLogsInOnceAndIsKnownAfterBothSidesRestart) {
    launchEmpty();
    EXPECT_FALSE(server().isAuthTokenAvailable());
    // Without a token the call ends with ERROR_CODE_NO_CONNECTION and sends nothing, as the empty
    // list of heard requests below confirms.
    EXPECT_EQ(fetchProfile(), ERROR_CODE_NO_CONNECTION);
    EXPECT_EQ(await([](auto done) { server().ackFriendRequest("x", true, done); }).code, ERROR_CODE_NO_CONNECTION);
    // The event is logged although the request itself never leaves the game.
    EXPECT_EQ(host.logged("friend_request", "accept_friend"), 1);
    EXPECT_THAT(service.command({{"do", "heard"}}).asVector(), testing::IsEmpty());

    ASSERT_EQ(logIn(MODE_GUEST), ERROR_CODE_OK);
    EXPECT_EQ(service.heard("/user/login").at(0), Value(ValueMap{{"did", host.deviceId},
                                                                 {"deviceType", 2},
                                                                 {"buildVersion", settings.version},
                                                                 {"versionCode", settings.versionCode},
                                                                 {"pushId", host.pushId}}));
    const Value account = service.account({{"coins", 1234}});

    // After both restarts only what each side has kept is left: the token on the device and the
    // account with its 1234 coins in the service. launchEmpty neither logs in nor wipes the token,
    // so the profile fetch below works with the stored one.
    service.stop();
    service.start();
    launchEmpty();
    ASSERT_TRUE(server().isAuthTokenAvailable());
    ASSERT_EQ(fetchProfile(), ERROR_CODE_OK);
    EXPECT_EQ(game().playerVO->getIntValueFor("coins"), 1234);
    EXPECT_EQ(host.crashUserId, account["playerId"].asString());
}

TEST_F(Rest, AFailedLoginKeepsTheOldToken) {
    launchOnline();
    const std::string token = storedToken();
    // A reply that arrives but cannot be used leaves STATE_BUSY, whereas a dropped connection
    // leads to STATE_FAILED. A 200 with an empty object as its body counts as a failure as well.
    const std::tuple<ValueMap, ErrorCode, ZServer::State> cases[] = {
        {{{"status", 500}}, ERROR_CODE_FAILED, STATE_BUSY},
        {{{"status", 200}, {"body", ValueMap{}}}, ERROR_CODE_FAILED, STATE_BUSY},
        {{{"drop", true}}, ERROR_CODE_NO_CONNECTION, STATE_FAILED},
    };
    for (const auto& [fault, code, state] : cases) {
        SCOPED_TRACE(toJson(fault));
        service.fault("/user/login", fault);
        EXPECT_EQ(logIn(MODE_GUEST), code);
        EXPECT_EQ(server().getCurState(), state);
        EXPECT_EQ(storedToken(), token);
    }
}

TEST_F(Rest, NumbersArriveSmallEnoughToBeAdded) {
    // Numbers are forced into a range on their way to the player data: 1e300 becomes
    // 1,000,000,000, cash of -5 becomes 0, and a placement, which may be negative, stops at
    // -1,000,000,000. The sum of two such numbers still fits a 32-bit int, whose limit is about
    // 2.147 billion.
    launchOnline({{"coins", 1e300}, {"cash", -5}, {"leaderboardPlacements", ValueVector{3, -2147483648.0}}});
    const ValueMap& player = game().playerVO->getVO();
    EXPECT_EQ(player["coins"], 1'000'000'000);
    EXPECT_EQ(player["cash"], 0);
    EXPECT_EQ(player["leaderboardPlacements"], (ValueVector{3, -1'000'000'000}));
}

TEST_F(Rest, ALaterProfileFetchDoesNotTakeTheAnswerOfAnEarlierOne) {
    launchOnline();
    // The second fetch has no callback and starts before the first is answered. If it replaced the
    // callback of the first, done would not be called and the await could not end with
    // ERROR_CODE_OK.
    const Outcome first = await([](auto done) {
        server().getProfile(done);
        server().getProfile();
    });
    EXPECT_EQ(first.code, ERROR_CODE_OK);
}

TEST_F(Rest, AFailedProfileLeavesThePlayerAlone) {
    launchOnline({{"coins", 77}});
    // The bodies fail at different depths: data that is no object, an empty object, and one with
    // an id and a name but text for coins. The coins staying at 77 shows that a rejected profile
    // does not reach them. A dropped connection gives ERROR_CODE_FAILED here, unlike a login,
    // where it gives ERROR_CODE_NO_CONNECTION.
    const std::pair<ValueMap, ErrorCode> cases[] = {
        {{{"status", 401}}, ERROR_CODE_UNAUTHORIZED},
        {{{"status", 500}, {"body", ValueMap{{"data", ValueMap{}}}}}, ERROR_CODE_FAILED},
        {{{"status", 200}, {"body", ValueMap{{"data", 5}}}}, ERROR_CODE_FAILED},
        {{{"status", 200}, {"body", ValueMap{{"data", ValueMap{}}}}}, ERROR_CODE_FAILED},
        {{{"status", 200}, {"body", ValueMap{{"data", ValueMap{{"_id", "1"}, {"name", "A"}, {"coins", "many"}}}}}},
         ERROR_CODE_FAILED},
        {{{"garbage", true}}, ERROR_CODE_FAILED},
        {{{"drop", true}}, ERROR_CODE_FAILED},
    };
    for (const auto& [fault, code] : cases) {
        service.fault("/user/profile", fault);
        EXPECT_EQ(fetchProfile(), code) << toJson(fault);
        EXPECT_EQ(game().playerVO->getIntValueFor("coins"), 77);
    }

    const auto rename = [this] {
        return await([](auto done) { server().updateProfile(R"({"name":"Mira"})", done); }).code;
    };
    service.fault("/user/update-profile", {{"status", 500}});
    EXPECT_EQ(rename(), ERROR_CODE_FAILED);
    EXPECT_EQ(rename(), ERROR_CODE_OK);
    EXPECT_EQ(service.account()["name"], "Mira");
}

TEST_F(Rest, SocialLoginsSendTheirOwnCredentials) {
    launchEmpty();
    host.signIn = RecordingHost::Answer::Cancel;
    EXPECT_EQ(logIn(MODE_GOOGLE), ERROR_CODE_FAILED);
    EXPECT_EQ(logIn(MODE_FACEBOOK), ERROR_CODE_FAILED);

    host.signIn = RecordingHost::Answer::Accept;
    EXPECT_EQ(logIn(MODE_GOOGLE), ERROR_CODE_OK);
    EXPECT_EQ(logIn(MODE_FACEBOOK), ERROR_CODE_OK);
    EXPECT_EQ(game().getStringForKey("fbName"), "Ravi");
    EXPECT_EQ(logIn(MODE_GUEST), ERROR_CODE_OK);

    const ValueVector logins = service.heard("/user/login");
    // The two cancelled sign-ins sent nothing, so five attempts make three requests. This is an
    // ASSERT because the lines below index the list.
    ASSERT_EQ(logins.size(), 3u);
    EXPECT_EQ(logins[0]["googleId"], "google-1");
    EXPECT_EQ(logins[1]["fbToken"], "facebook-token");
    EXPECT_EQ(logins[2], logins[1]) << "a guest who is still in Facebook logs in with it";
    EXPECT_FALSE(logins[2].has("did"));
}

TEST_F(Rest, ASilentSignInLinksTheAccount) {
    launchOnline();
    // linkedId is the identity the account is taken to have already. If it equals the one signed
    // in, the answer is "{}" and no merge is sent; an empty one leads to a merge request.
    const auto link = [this](const std::string& linkedId) {
        return await([&](auto done) { server().doLoginMerge(MODE_GOOGLE, linkedId, playerId(), done); });
    };
    const std::string token = storedToken();
    EXPECT_EQ(await([](auto done) { server().doSilentLogin(MODE_GOOGLE, done); }).json()["googleId"], "google-1");
    EXPECT_EQ(link("google-1").text, "{}");
    EXPECT_THAT(service.heard("/user/merge"), testing::IsEmpty());

    // Both faults carry status 200, so the message in the body decides: "taken" fails and its body
    // is handed on, "merge_success" succeeds. The made-up success leaves the stored token as it
    // was, while the genuine merge further down replaces it without a login.
    service.fault("/user/merge", {{"status", 200}, {"body", ValueMap{{"message", "taken"}}}});
    const Outcome refused = link("");
    EXPECT_EQ(refused.code, ERROR_CODE_FAILED);
    EXPECT_EQ(refused.json()["message"], "taken");
    service.fault("/user/merge", {{"status", 200}, {"body", ValueMap{{"message", "merge_success"}}}});
    EXPECT_EQ(link("").code, ERROR_CODE_OK);
    EXPECT_EQ(storedToken(), token);

    EXPECT_EQ(link("").code, ERROR_CODE_OK);
    EXPECT_NE(storedToken(), token);
    EXPECT_EQ(service.account()["googleId"], "google-1");
    EXPECT_THAT(service.heard("/user/login"), testing::IsEmpty());
}

TEST_F(Rest, AnIdCannotSteerThePath) {
    launchOnline();
    // Reading the list also empties it, so the requests made by the launch do not count towards
    // the two expected below.
    service.command({{"do", "heard"}});
    // An id of ".." is refused before anything is sent, since encoding leaves dots alone and it
    // would still climb one level. In "../a b?c" the slash, the blank and the question mark are
    // encoded, which keeps the id a single path segment.
    EXPECT_EQ(await([](auto done) { server().doTaskClaim("..", done); }).code, ERROR_CODE_FAILED);
    server().doTaskClaim("../a b?c");
    server().updateInventoryAdCounter("frame_3");

    const ValueVector heard = service.command({{"do", "heard"}}).asVector();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0]["on"], "/user/task/claim/..%2Fa%20b%3Fc");
    EXPECT_EQ(heard[1]["on"], "/user//inventory/ads-counter/frame_3");
    EXPECT_EQ(heard[1]["method"], "PUT");
}

TEST_F(Rest, BothRepliesOfOneOperationReachItsLaterCaller) {
    launchOnline();
    std::string answered;
    const auto note = [&](char caller) {
        return [&answered, caller](ErrorCode, const std::string&) { answered += caller; };
    };
    // The delay hits only the request of a, so b and c are answered first. a and c use the same
    // operation, and its later caller receives both replies: c at once, and c again when a's reply
    // comes after 2 s, which makes "bcc". The waits of 1.9 s and 0.2 s fall on either side of that
    // moment.
    service.fault("/user/settings", {{"delay", 2000}});
    server().updateSettings("chatMute", true, note('a'));
    server().updateFTUEFlag(3, note('b'));
    server().updateSettings("notification", false, note('c'));
    wait(1.9f);
    EXPECT_EQ(answered, "bc");
    wait(0.2f);
    EXPECT_EQ(answered, "bcc");
}

TEST_F(Rest, TheConfigurationIsDownloadedOnceUntilReset) {
    // Only the first two parts of the version go into the storage key, so 2.5.1 is stored under
    // "conf_ver_2.5".
    settings.version = "2.5.1";
    launchEmpty();
    const std::pair<ValueMap, ErrorCode> failures[] = {
        {{{"drop", true}}, ERROR_CODE_NO_CONNECTION},
        {{{"status", 503}, {"body", ValueMap{}}}, ERROR_CODE_FAILED},
        {{{"garbage", "[1]"}}, ERROR_CODE_FAILED},
    };
    // A failed download can be followed by another without a reset, as this loop does. After a
    // success resetGC is needed first.
    for (const auto& [fault, code] : failures) {
        service.fault("/config", fault);
        EXPECT_EQ(download().code, code) << toJson(fault);
        EXPECT_EQ(configManager().getCurState(), STATE_FAILED);
    }

    // The ampersand shows that the stored value is escaped when it is sent back: unescaped, the
    // parameter would end after "7".
    service.command({{"do", "config"}, {"patch", ValueMap{{"conf_ver", "7&x"}}}});
    EXPECT_TRUE(download().json().has("game_config"));
    EXPECT_EQ(game().getStringForKey("conf_ver_2.5"), "7&x");
    // A finished download is not repeated, and this callback fails the test if it is called. The
    // five queries counted below are three failures, one success and the one after resetGC.
    configManager().downloadGC([](ErrorCode, const std::string&) { ADD_FAILURE(); });
    frames(2);
    configManager().resetGC();
    EXPECT_EQ(download().code, ERROR_CODE_OK);

    const ValueVector queries = service.heard("/config");
    ASSERT_EQ(queries.size(), 5u);
    EXPECT_EQ(queries[3]["conf_ver"], "1");
    EXPECT_EQ(queries[4]["conf_ver"], "7&x");
}

TEST_F(Rest, ADownloadOfTheConfigurationThatIsOvertakenAnswersNobody) {
    launchEmpty();
    // The reply to the first request is held back for 3 s, and resetGC lets a second request start
    // and finish meanwhile. Waiting 4 s gives the late reply time to arrive, so a count of 1 shows
    // that it did not reach the newer callback.
    service.fault("/config", {{"delay", 3000}});
    configManager().downloadGC({});
    configManager().resetGC();
    int answers = 0;
    configManager().downloadGC([&](ErrorCode code, const std::string&) {
        EXPECT_EQ(code, ERROR_CODE_OK);
        ++answers;
    });
    wait(4);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(configManager().getCurState(), STATE_DONE);
}

}  // namespace
