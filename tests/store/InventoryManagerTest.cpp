/*
 * Checks where the files of avatars, card decks and gifts come from: the packaged set, an archive
 * installed by hand, or newer versions announced by the configuration. A fetch works through
 * avatars, then cards, then gifts, and stops at the first stage that fails. The paths that the
 * game hands out must lead to existing files at every point tested. Listings of the home folder
 * taken before and after show whether refused input left anything behind.
 */
#include <filesystem>
#include <set>

#include "core/GameController.h"
#include "core/data/ConfigVOs.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "skeleton/Skeleton.h"
#include "store/inventory/InventoryManager.h"
#include "support/OnlineTest.h"
#include "support/Zips.h"

namespace TarlowInventory {
namespace {

using namespace Tarlow;
using support::zipOf;
using testing::EndsWith;
using Kind = InventoryItem::Kind;

constexpr const char* kAvatarPath = "/files/res/Avatar/avatar_12.png";
constexpr const char* kDeckPath = "/downloads/deck/2";
constexpr const char* kGiftPath = "/downloads/gift/1_1";

// Lists folders as well as files, in a set, so that two listings compare with ==. Contents are not
// compared, so a file overwritten in place would not show.
std::set<std::string> everythingIn(const std::string& folder) {
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) paths.insert(entry.path());
    return paths;
}

using PackagedInventoryTest = support::GameTest;

TEST_F(PackagedInventoryTest, CarriesEverythingThatTheConfigurationNames) {
    launchEmpty();
    EXPECT_TRUE(inventory().isReady());
    // value() throws when the packaged file is missing, so two absent files cannot pass as equal.
    EXPECT_EQ(files().read(game().getFrameFilePath("frame_12")), files().read("res/Frames/frame_12.png").value());

    const auto* deck = make<Skeleton>(game().getCardSpinePath() + "Card");
    const int deckCount = game().globalConfigVO->section("inventory_config")["cards"]["maxCards"].asInt();
    // The upper bound is included: a `maxCards` of 3 asks for Card_0 to Card_3, four skins.
    for (int i = 0; i <= deckCount; ++i) EXPECT_TRUE(deck->hasSkin("Card_" + std::to_string(i))) << i;

    for (const Value& gift : game().globalConfigVO->section("gift_config")["list"].asVector()) {
        EXPECT_TRUE(make<Skeleton>(game().getGiftSpinePath(gift["gID"].asInt()))->isLoaded());
        EXPECT_TRUE(files().exists("sounds/" + gift["gName"].asString() + ".mp3"));
    }
}

TEST_F(PackagedInventoryTest, AHostileOrIncompleteZipWritesNothing) {
    launchEmpty();
    const InventoryItem gift(Kind::Gift, ValueMap{{"gName", "Kite"}, {"gID", 40}, {"version", 1}});
    // A gift needs a picture, a json and an atlas named after its `gName`. The third entry is open
    // so that the atlas can be left out, and the fourth carries whatever else is to be tried.
    const auto kiteWith = [](const std::string& third, const std::string& extra) {
        return zipOf({{"any/Kite.png", "p"}, {"Kite.json", "j"}, {third, "a"}, {extra, "x"}});
    };
    // A complete archive with a harmless extra file. Cut in half it must be refused, and whole it
    // must install.
    const std::string sound = kiteWith("any/Kite.atlas.txt", "any/more/notes");
    const std::set<std::string> before = everythingIn(home.path());

    // In turn: a path that climbs out of the folder, an absolute path, a missing atlas and a
    // truncated archive. In the first two the bad entry comes last, so unpacking while reading
    // would already have left Kite.png behind.
    for (const std::string& archive : {kiteWith("any/Kite.atlas.txt", "any/../../../escaped"),
                                       kiteWith("any/Kite.atlas.txt", home.path() + "escaped"),
                                       kiteWith("any/Other.atlas.txt", "notes"), sound.substr(0, sound.size() / 2)}) {
        EXPECT_FALSE(gift.installDownloaded(archive));
        EXPECT_EQ(everythingIn(home.path()), before);
    }
    EXPECT_TRUE(gift.installDownloaded(sound));
    // The folder is named by id and version, 40 and 1, and an entry from the archive's root lands
    // there beside those from "any/".
    EXPECT_EQ(files().read(home.path() + "Gifts/40_1/Kite.json"), "j");
}

class InventoryDownloadTest : public support::OnlineTest {
protected:
    /// Configures a newer avatar, deck and gift, with `avatarChanges` on top.
    void announceNewVersions(ValueMap avatarChanges = {}) {
        ValueMap avatar{{"slug", "avatar_3"}, {"version", "2"}, {"image", "https://" + settings.apiHost + kAvatarPath}};
        // merge() fills in just the keys that `avatarChanges` lacks. With a slug of "../escaped",
        // that slug stays and the version and image are added.
        avatarChanges.merge(avatar);
        // Deck and gift start from their present entries and get a new version alone, so the other
        // fields keep the values that the packaged files match.
        Value deck = game().globalConfigVO->section("inventory_config")["cards"];
        deck.editMap()["version"] = "3";
        Value gift = game().globalConfigVO->section("gift_config")["list"].at(0);
        gift.editMap()["version"] = 2;
        reconfigure(
            toJson(ValueMap{{"inventory_config", ValueMap{{"avatar", ValueVector{avatarChanges}}, {"cards", deck}}},
                            {"gift_config", ValueMap{{"list", ValueVector{gift}}}}}));
    }

    // Turns the callback of startWithInventory() into a plain return value by waiting until it is
    // called.
    ErrorCode fetch() {
        return await([](auto done) { inventory().startWithInventory(done); }).code;
    }
};

TEST_F(InventoryDownloadTest, ANewerAvatarDeckAndGiftAreDownloadedOnce) {
    launchOnline();
    announceNewVersions();
    // The fetch() below starts the inventory again while this one is still running; its callback
    // takes the place of this one, which must stay silent.
    inventory().startWithInventory([](auto...) { ADD_FAILURE() << "a replaced callback was called"; });
    EXPECT_FALSE(inventory().isReady());
    EXPECT_EQ(fetch(), ERROR_CODE_OK);

    EXPECT_TRUE(inventory().isReady());
    // The image announced for avatar_3 is the picture of avatar_12, so equal bytes prove that the
    // downloaded file is the one in use.
    EXPECT_EQ(files().read(game().getAvatarFilePath("avatar_3")), files().read("res/Avatar/avatar_12.png").value());
    EXPECT_THAT(game().getCardSpinePath(), EndsWith("/CardShuffle_3/CardShuffle/"));
    EXPECT_TRUE(make<Skeleton>(game().getCardSpinePath() + "Card")->isLoaded());
    EXPECT_THAT(game().getGiftSpinePath(1), EndsWith("/Gifts/1_2/Bomb"));
    EXPECT_TRUE(make<Skeleton>(game().getGiftSpinePath(1))->isLoaded());

    // The second launch finds the downloads of the first, so the same announcement must not cause
    // another request: one per path over both runs.
    launchEmpty();
    announceNewVersions();
    EXPECT_EQ(fetch(), ERROR_CODE_OK);
    for (const char* path : {kAvatarPath, kDeckPath, kGiftPath}) EXPECT_EQ(service.heard(path).size(), 1u) << path;
}

TEST_F(InventoryDownloadTest, AFailedDownloadStopsTheChainAndLeavesThePackagedVersionInUse) {
    launchOnline();
    announceNewVersions();
    // Avatars come first because they are the first stage. Once their three faults are used up,
    // the next fetch gets past them and fails at the cards instead.
    for (const auto& [path, stage] :
         {std::pair{kAvatarPath, INVENTORY_STATE_AVATARS}, {kDeckPath, INVENTORY_STATE_CARDS}}) {
        for (const ValueMap& how : {ValueMap{{"drop", true}}, ValueMap{{"status", 404}}, ValueMap{{"garbage", true}}}) {
            service.fault(path, how);
            EXPECT_EQ(fetch(), ERROR_CODE_FAILED) << path << toJson(how);
            EXPECT_EQ(inventory().curState, stage);
            EXPECT_TRUE(files().exists(game().getAvatarFilePath("avatar_3")));
            EXPECT_TRUE(files().exists(game().getCardSpinePath() + "Card.json"));
        }
    }
    // Gifts are the last stage, so none of the six failed fetches may have asked for one. With no
    // fault left, the next fetch runs to the end.
    EXPECT_TRUE(service.heard(kGiftPath).empty());
    EXPECT_EQ(fetch(), ERROR_CODE_OK);
}

TEST_F(InventoryDownloadTest, TheConfigurationCannotSteerWhereFilesAreReadOrWritten) {
    launchOnline();
    const std::set<std::string> before = everythingIn(home.path());
    // Slug and version become parts of the path written to, while the image is the source read
    // from. Each round spoils one of them and expects both a failed fetch and an unchanged home
    // folder.
    for (const ValueMap& changes :
         {ValueMap{{"slug", "../escaped"}}, ValueMap{{"version", "2/../../escaped"}},
          ValueMap{{"image", "../icon.png"}}, ValueMap{{"image", "file://" + files().fullPath("res/icon.png")}}}) {
        announceNewVersions(changes);
        EXPECT_EQ(fetch(), ERROR_CODE_FAILED) << toJson(changes);
        EXPECT_EQ(everythingIn(home.path()), before);
    }
}

}  // namespace
}  // namespace TarlowInventory
