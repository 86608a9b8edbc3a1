/*
 * Runs the game controller against stored settings, the text tables, seat data, logout and server
 * pushes. Each test begins with an empty launch; a second launch inside a test shows what the
 * files kept. The inputs are often malformed on purpose, because the expected result is a fallback
 * value and not an error.
 */
#include <filesystem>
#include <regex>

#include "core/screen/Screen.h"
#include "engine/io/Json.h"
#include "engine/io/PropertyList.h"
#include "server/FacebookManager.h"
#include "server/SocketManager.h"
#include "support/GameTest.h"

namespace Tarlow {
namespace {

using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// The marks of a text that values fill, in their order.
std::vector<std::string> marksOf(const std::string& text) {
    // Static, so that the expression is compiled once and not for each of the many texts.
    static const std::regex kMark("%(lu|s|d)");
    std::vector<std::string> marks;
    for (auto mark = std::sregex_iterator(text.begin(), text.end(), kMark); mark != std::sregex_iterator(); ++mark)
        marks.push_back(mark->str());
    return marks;
}

class GameControllerTest : public support::GameTest {
protected:
    void SetUp() override { launchEmpty(); }
};

TEST_F(GameControllerTest, SettingsAreTextsThatSurviveARestartInFilesOfTheOwnerAlone) {
    // Too large for a 32-bit integer, yet a double holds it exactly.
    game().setDoubleForKey("time", 1'767'787'200'123);
    game().setStringForKey("loud", "TRUE");
    game().setStringForKey("number", " 42x");
    game().setStringForKey("huge", "99999999999");
    // Starts the game anew, so the values below have to come from what was stored.
    launchEmpty();

    EXPECT_EQ(game().getDoubleForKey("time"), 1'767'787'200'123);
    // The default stands in only for a missing key. This text exists but does not count as true,
    // and as an integer it gives 0, not the 7 passed in.
    EXPECT_FALSE(game().getBoolForKey("loud", true));
    EXPECT_EQ(game().getIntegerForKey("loud", 7), 0);
    // Leading blanks and trailing letters are skipped around the number, and a number too large
    // for an int stops at the largest one.
    EXPECT_EQ(game().getIntegerForKey("number"), 42);
    EXPECT_EQ(game().getIntegerForKey("huge"), INT_MAX);
    EXPECT_EQ(game().getIntegerForKey("missing", 7), 7);

    using std::filesystem::perms;
    for (const auto& entry : std::filesystem::directory_iterator(home.path())) {
        if (!entry.is_regular_file()) continue;
        EXPECT_EQ(entry.status().permissions() & (perms::group_all | perms::others_all), perms::none) << entry;
    }
}

TEST_F(GameControllerTest, TextsFollowTheStoredLanguageAtOnce) {
    game().setIntegerForKey("curLangId", 0);
    EXPECT_EQ(game().getFTUEString("INGAME_WELCOME"), "Welcome to");
    game().setIntegerForKey("curLangId", 1);
    EXPECT_EQ(game().getFTUEString("INGAME_WELCOME"), "आपका स्वागत है");
    EXPECT_EQ(label("Music", {})->getText(), "संगीत");
    // A key without an entry comes back as it is, so a missing translation still shows some text.
    EXPECT_EQ(game().getLanguageString("No such key"), "No such key");
    // A language id without a text of its own falls back to the first language.
    game().setIntegerForKey("curLangId", 5);
    EXPECT_EQ(game().getLanguageString("Music"), "Music");
}

TEST_F(GameControllerTest, EveryTextHasAHindiFormThatTakesTheSameValues) {
    for (const char* table : {"langDB.plist", "ftueDB.plist"}) {
        const ValueMap entries = engine::readPropertyList(table);
        EXPECT_THAT(entries, Not(IsEmpty())) << table;
        for (const auto& [key, entry] : entries) {
            const ValueVector& texts = entry.asVector();
            ASSERT_THAT(texts, SizeIs(2)) << table << ": " << key;
            EXPECT_NE(texts[1].asString(), "") << table << ": " << key;
            // Values are filled in by position, so the same marks in another order would also
            // break a text.
            EXPECT_EQ(marksOf(texts[1].asString()), marksOf(texts[0].asString())) << table << ": " << key;
        }
    }
}

TEST_F(GameControllerTest, SeatsKeepTheKnownKeysInTheirKinds) {
    // Known keys are brought to their kind: the name 7 becomes a text, the frame a number, the
    // list of coins 0 and the text of stats an empty list. The null and the unknown key are left
    // out. The entry 5 is no object but still takes a seat, so later seats keep their index.
    game().setGamePlayers(R"({"players": [
        {"name": 7, "inventorySelectedFrame": "1", "coins": [1], "stats": "x", "cash": null, "secret": 1}, 5]})");
    ASSERT_THAT(game().gamePlayers, SizeIs(2));
    // Held across the next setGamePlayers, which must leave the values of this seat as they were.
    const auto held = game().seatedPlayer(0);
    EXPECT_THAT(game().seatedPlayer(1)->getVO(), IsEmpty());
    // A seat past the end gives an object without values, so callers can read from it.
    EXPECT_EQ(game().seatedPlayer(2)->getStrValueFor("name"), "");

    game().playerVO->setValueFor("lastGamePlayer", ValueVector{ValueMap{{"name", "Ravi"}}});
    // Valid JSON without players falls back to the stored last players, whereas unreadable JSON
    // further down empties the table.
    game().setGamePlayers("{}");
    EXPECT_EQ(game().seatedPlayer(0)->getStrValueFor("name"), "Ravi");
    EXPECT_EQ(toJson(held->getVO()), R"({"coins":0,"inventorySelectedFrame":1,"name":"7","stats":[]})");

    game().setGamePlayers("not JSON");
    EXPECT_THAT(game().gamePlayers, IsEmpty());
}

TEST_F(GameControllerTest, LogoutForgetsTheAccountButKeepsFacebookForAForcedLogin) {
    auto& facebook = *ZServer::FacebookManager::getInstance();
    host.isFacebookLoggedIn = true;
    facebook.refreshProfile();
    frames(3);
    ASSERT_TRUE(facebook.isLoggedIn());
    game().playerVO->saveDataLocally();
    game().setLoginFacebook(true);
    game().setIntegerForKey("tutorialFlag", 2);

    // A forced login through Facebook still needs its session, so this logout clears the login
    // kind and the local player data but leaves Facebook logged in.
    game().setStringForKey("forceLogin", R"({"facebook": 1})");
    game().logoutPlayer();
    EXPECT_TRUE(facebook.isLoggedIn());
    EXPECT_FALSE(game().hasLoginKind());
    EXPECT_FALSE(game().playerVO->isDataAvailableLocally());
    EXPECT_EQ(game().getIntegerForKey("tutorialFlag"), 2) << "there was no token";

    // Another forced kind lets the Facebook session end, and with a token present the tutorial
    // flag is reset too.
    game().setStringForKey("forceLogin", R"({"google": 1})");
    game().setStringForKey("authToken", "token");
    game().logoutPlayer();
    EXPECT_FALSE(facebook.isLoggedIn());
    EXPECT_EQ(game().getStringForKey("authToken"), "");
    EXPECT_EQ(game().getIntegerForKey("tutorialFlag"), 0);
}

TEST_F(GameControllerTest, PushesChangeOnlyWhatTheyCarry) {
    game().startListeningForDataUpdateNotification();
    game().startListeningForIapRefundUpdate();
    // The coins arrive as text and are read as a number; the null leaves the cash at its 10.
    sockets().dataUpdateNotificationListener(
        R"({"data": {"coins": "120", "cash": null, "leaderboardPlacements": [4]}})");
    sockets().dataUpdateNotificationListener("garbage");
    EXPECT_EQ(game().playerVO->getIntValueFor("coins"), 120);
    EXPECT_EQ(game().playerVO->getIntValueFor("cash"), 10);
    EXPECT_EQ(toJson(game().playerVO->getVO()["leaderboardPlacements"]), "[4]");

    EXPECT_FALSE(game().getIsIAPRefunded());
    sockets().iapRefundUpdateListener("");
    EXPECT_TRUE(game().getIsIAPRefunded());
}

}  // namespace
}  // namespace Tarlow
