/*
 * Checks the page of other games by counting the icons that have a picture and by recording which
 * store pages its buttons open. One test visits the page repeatedly from the lobby while downloads
 * fail; the other opens it directly with a configuration of its own.
 */
#include "settings/SettingsRoad.h"
#include "settings/moregames/MoreGames.h"

namespace Tarlow {
namespace {

using testing::ElementsAre;

class MoreGamesTest : public SettingsRoad {
protected:
    int iconsShown() const {
        return std::ranges::count_if(findAll<Sprite>(),
                                     [](Sprite* shown) { return shown->getName() == "icon" && shown->getFrame(); });
    }
};

TEST_F(MoreGamesTest, AnIconIsDownloadedUntilItHasComeOnce) {
    const auto iconsOnAVisit = [this] {
        openSettings();
        tapAndSettle("btn_more_games");
        picture("MoreGames");
        const int count = iconsShown();
        press(Key::Back);
        waitForNewLobby();
        return count;
    };
    arriveInLobby();
    // The fault spoils one of the four downloads, and the second visit fetches the missing icon.
    // On the third a fault is armed again, yet all four appear because none has to be downloaded
    // any more.
    service.fault("/files", {{"status", 404}});
    EXPECT_EQ(iconsOnAVisit(), 3);
    EXPECT_EQ(iconsOnAVisit(), 4);
    service.fault("/files", {{"status", 404}});
    EXPECT_EQ(iconsOnAVisit(), 4);
}

TEST_F(MoreGamesTest, TheConfigurationSteersNoPathAndOpensOnlyStoreLinks) {
    launchEmpty();
    // One entry climbs out of the folder in its gID, the other in its image name. One icon still
    // appears, and of the two links only the market one is opened.
    reconfigure(R"({"more_games": {"list": [
        {"gID": "../out", "version": "1", "image": "dice.png", "android": "file:///etc/passwd"},
        {"gID": "in", "version": "1", "image": "../icon.png", "android": "market://details?id=in"}]}})");
    open<MoreGames>();
    EXPECT_EQ(iconsShown(), 1);
    EXPECT_FALSE(files().exists(files().writableFolder() + "out_1.png"));

    for (ZLayer::ZButton* button : findAll<ZLayer::ZButton>()) {
        if (button->getName() == "btnFree") tap(button);
    }
    EXPECT_THAT(host.storePages, ElementsAre("market://details?id=in"));
}

}  // namespace
}  // namespace Tarlow
