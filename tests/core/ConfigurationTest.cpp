/*
 * Checks the configuration that ships with the game and the way later documents, damaged files and
 * odd lookups are handled. The first two tests hold the packaged data against itself and against
 * the packaged pictures and files, so they catch an incomplete edit of that data. The others feed
 * in documents through setGlobalConfigVOs() or reconfigure() and read the result through the
 * game's own getters.
 */
#include "core/screen/Screen.h"
#include "engine/io/Json.h"
#include "engine/render/Pictures.h"
#include "support/GameTest.h"

namespace Tarlow {
namespace {

using testing::SizeIs;

class ConfigurationTest : public support::GameTest {
protected:
    void SetUp() override { launchEmpty(); }

    static const Value& section(const std::string& name) { return game().globalConfigVO->section(name); }
};

TEST_F(ConfigurationTest, ThePackagedOneIsCompleteAndAgreesWithItself) {
    EXPECT_THAT(game().globalConfigVO->getVO(), SizeIs(19));
    EXPECT_THAT(game().cardsConfig, SizeIs(52));
    EXPECT_TRUE(game().getAdsConfig()["admobEnable"].asBool());
    EXPECT_FALSE(game().isMaintenaceOn());
    EXPECT_EQ(game().getLobby(0)["limit"].asInt(), -1);
    // A new player's first coins must pay for the first lobby.
    EXPECT_LE(game().getReqCoinsForLobby(0), game().loginRewardsVO->getIntValueFor(LoginRewardsVO::kCoins));

    int position = 0;
    for (const Value& lobby : section("lobbies_config")["lobbies"].asVector()) {
        // Lobbies are looked up by position, so an id that differs from its place in the list
        // would fetch another lobby's data. The check comes before the increment two lines on.
        EXPECT_EQ(lobby["lobbyId"].asInt(), position);
        EXPECT_THAT(lobby["rewards"]["coins"].asVector(), SizeIs(3));
        const Value packIds = game().getPackIdsForLobbyId(position++);
        EXPECT_THAT(packIds.asVector(), SizeIs(3));
        for (const Value& id : packIds.asVector()) {
            // Every pack offered in a lobby has to cover at least its bet.
            EXPECT_GE(game().getIapDetailsForProductId(id.asString())["coins"].asInt(), lobby["bet_coins"].asInt());
        }
    }
    for (const auto& [level, brackets] : section("cards_predefined_condition")["bidRange"].asMap()) {
        EXPECT_THAT(brackets.asVector(), SizeIs(8)) << level;
        // The last of the eight brackets is open, so no hand can have too many points for a bid.
        EXPECT_EQ(brackets.at(7)["end"].asInt(), -1) << level;
    }
}

TEST_F(ConfigurationTest, EverythingThatThePackagedOneNamesIsPackaged) {
    for (const Value& country : section("country_list")["CountryDetails"].asVector()) {
        EXPECT_TRUE(pictures().frame("CountryList/" + country["code"].asString() + ".png"));
    }
    for (const Value& slot : section("free_coins")["slots"].asVector()) {
        EXPECT_TRUE(pictures().frame("Common/" + slot["image"].asString() + ".png"));
    }
    for (const auto& [list, folder] : {std::pair{"avatar", "res/Avatar/"}, {"profileFrames", "res/Frames/"}}) {
        for (const Value& item : section("inventory_config")[list].asVector()) {
            EXPECT_TRUE(pictures().file(folder + item["image"].asString()));
        }
    }
    for (const Value& gift : section("gift_config")["list"].asVector()) {
        // A gift's folder joins its id and version, so raising the version in the configuration
        // also requires a renamed folder.
        const std::string folder = gift["gID"].asString() + "_" + gift["version"].asString();
        EXPECT_TRUE(files().exists("res/Gifts/" + folder + "/" + gift["gName"].asString() + ".json")) << folder;
    }
}

TEST_F(ConfigurationTest, ADocumentReplacesOnlyItsOwnSectionsAndThePlayerComesFromItsFile) {
    // Saved while the balance is 5000. The 1 set next exists only in memory, and its disappearance
    // shows that applying a document reads the player back from the file.
    game().playerVO->saveDataLocally();
    game().playerVO->setValueFor("coins", 1);
    game().setGlobalConfigVOs(
        R"({"login_rewards": {"coins": 7}, "lobbies_config": null, "abusive_words": ["", "bad"]})");
    // The word is found inside a longer one, "badly".
    EXPECT_EQ(game().getAbusiveWord("a badly kept secret"), "bad");

    // Neither an empty document nor one that is not JSON may undo what the previous one set. The
    // null for lobbies_config counts as no section at all, so lobby 1 still needs its 500 coins.
    for (const char* document : {"{}", "<html>"}) {
        game().setGlobalConfigVOs(document);
        EXPECT_EQ(toJson(game().loginRewardsVO->getVO()), R"({"coins":7})");
        EXPECT_EQ(game().getReqCoinsForLobby(1), 500);
        EXPECT_EQ(game().playerVO->getIntValueFor("coins"), 5000);
        EXPECT_TRUE(game().isAbusiveWord("bad"));
        EXPECT_FALSE(game().isAbusiveWord("BAD"));
    }
}

TEST_F(ConfigurationTest, ADamagedFileAndSectionsOfTheWrongKindReadAsEmpty) {
    // The file is cut off in the middle, so the sections that the document does not bring have
    // nothing to fall back on: lobby 0 asks for 0 coins here.
    files().write(game().globalConfigVO->getFileName(), "{\"game_config\":");
    game().setGlobalConfigVOs(R"({"iap_pack": [1], "cards_config": {"a": 1}, "local_notification": {"local": [1, 2, 3]},
                                  "game_config": {"isMaintenance": true, "update": 5}})");
    EXPECT_TRUE(game().cardsConfig.empty());
    EXPECT_TRUE(game().getAdsConfig().empty());
    // Stays off although isMaintenance is true, since the update beside it is a number.
    EXPECT_FALSE(game().isMaintenaceOn());
    EXPECT_EQ(game().getCountryName(0), "");
    EXPECT_EQ(game().getReqCoinsForLobby(0), 0);
    EXPECT_TRUE(game().getIapDetailsForProductId("any").isNull());
}

TEST_F(ConfigurationTest, LookupsFallBackOutsideTheirLists) {
    EXPECT_EQ(game().getCountryCode(1), "np");
    // An index below or beyond the country list gives India, while an unknown lobby or product
    // gives a null value that callers have to expect.
    EXPECT_EQ(game().getCountryName(-1), "India");
    EXPECT_EQ(game().getCountryName(999), "India");
    EXPECT_TRUE(game().getPackIdsForLobbyId(99).isNull());
    EXPECT_TRUE(game().getIapDetailsForProductId("com.example.tarlow.startpack_1").isNull());
    EXPECT_EQ(game().getCardName(1), "Classic");
    EXPECT_EQ(game().getCardName(0), "Card");
    EXPECT_EQ(game().getCardName(7), "Card");
    EXPECT_EQ(game().getGiftName(99), "Bomb");
    EXPECT_EQ(game().getEmojiName(12), "Crying");
    EXPECT_EQ(game().getEmojiName(13), "Teasing");
}

TEST_F(ConfigurationTest, NoNameOrVersionLeadsOutOfTheWritableFolder) {
    reconfigure(R"({"gift_config": {"list": [{"gID": 1, "gName": "Rose"}, {"gID": 2, "gName": "../../x"}]}})");
    // Versions are kept under the item's name and become part of its path, so both are checked
    // when a path is built.
    game().getInventoryDataVersionMap() = {{"Rose", "3"}, {"avatar_2", "4"}, {"frame_2", "/../x"}, {"Card", ".."}};

    EXPECT_EQ(game().getGiftSpinePath(1), home.path() + "Gifts/1_3/Rose");
    // An unusable gift name is replaced by Bomb, and a gift with no recorded version counts as
    // version 1.
    EXPECT_EQ(game().getGiftSpinePath(2), home.path() + "Gifts/2_1/Bomb");
    EXPECT_EQ(game().getAvatarFilePath("avatar_2"), home.path() + "Avatar/avatar_2_4.png");
    // An unusable avatar name turns into avatar_0.
    EXPECT_EQ(game().getAvatarFilePath("../x"), home.path() + "Avatar/avatar_0_1.png");
    // Here only the version is unusable, so the name stays and the version becomes 1. The card
    // path below treats ".." the same way.
    EXPECT_EQ(game().getFrameFilePath("frame_2"), home.path() + "Frames/frame_2_1.png");
    EXPECT_EQ(game().getCardSpinePath(), home.path() + "CardShuffle_1/CardShuffle/");
}

}  // namespace
}  // namespace Tarlow
