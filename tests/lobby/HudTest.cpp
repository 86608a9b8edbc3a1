/*
 * Checks the lobby display alone in a scene, with HudHolder built under the scene id a test picks.
 * Player values and button flags set before showIn reach the display as the scene is built, and
 * later calls go through hud(). Results are read from the visible texts, the bar's percentage and
 * the logged taps.
 */
#include "engine/scene/Progress.h"
#include "lobby/Hud.h"
#include "lobby/HudHolder.h"
#include "support/GameTest.h"

namespace Tarlow {
namespace {

class HudTest : public support::GameTest {
protected:
    void SetUp() override { launchEmpty(); }

    void showIn(int sceneId) {
        goTo<HudHolder>(sceneId);
        wait(0.3f);
    }
    // Writes straight into the player's stored values; a display already on screen is not told, so
    // call it before showIn or before an update.
    static void setPlayer(const ValueMap& values) {
        for (const auto& [key, value] : values) game().playerVO->setValueFor(key, value);
    }
    float barPercentage() const { return find<Progress>()->getPercentage(); }
};

TEST_F(HudTest, ShowsThePlayerAndKeepsItsPartsFromScreenToScreen) {
    setPlayer({{"name", "Asha of the Long Name"}});
    // The main lobby cuts the 21-letter name to 14 letters and three dots, while the online lobby
    // below shows it whole.
    showIn(SCENE_ID_MAIN_LOBBY);
    picture("Hud");
    for (const char* text : {"Asha of the Lo...", "5000", "10", "3"}) EXPECT_TRUE(sees(text)) << text;
    EXPECT_EQ(barPercentage(), 45);
    EXPECT_EQ(game().getIntegerForKey("hudCashX"), static_cast<int>(hud().getCashIconPosition().x));

    setPlayer({{"coins", 12340}, {"endXp", 250}});
    showIn(SCENE_ID_ONLINE_LOBBY);
    EXPECT_TRUE(sees("Asha of the Long Name"));
    EXPECT_TRUE(sees("12.34K"));
    EXPECT_EQ(barPercentage(), 0);

    hud().setZprofileVisible(false);
    EXPECT_FALSE(sees("Asha of the Long Name"));
}

TEST_F(HudTest, ButtonsFollowFlagsThatWereSetBeforeTheyWereBuilt) {
    Hud::getInstance({visibleSize().width, 150})->setEnableBtns(true, true, false);
    showIn(SCENE_ID_MAIN_LOBBY);
    // Taps the button's place on screen, as the disabled button is expected to let the tap pass
    // unlogged.
    tapAt(find("btnSettings")->getWorldBounds().centre());
    EXPECT_EQ(host.logged("settings_button", "settings_tapped"), 0);

    hud().setEnableBtns(true, true, true);
    tap("btnSettings");
    EXPECT_EQ(host.logged("settings_button", "settings_tapped"), 1);
}

TEST_F(HudTest, BuiltAtATableItHasOnlyItsCountersAndSkipsTheRest) {
    showIn(SCENE_ID_GAMEPLAY);
    EXPECT_FALSE(sees("Asha"));
    EXPECT_FALSE(sees("btnSettings"));

    hud().updateProgressbar(30, true, 100, 80);
    game().playCoinAnimation(true, visibleCentre(), 9000);
    waitFor("9000", 5);
    waitFor("340/450", 5);
}

TEST_F(HudTest, ALevelClaimFillsTheBarAndStartsItAgain) {
    showIn(SCENE_ID_MAIN_LOBBY);
    const int nodesBefore = Node::liveCount();
    setPlayer({{"level", 4}, {"xp", 460}, {"endXp", 920}});

    // The bar climbs from 340 by 120 to 460, past the old end of 450. It first fills to 450/450
    // while level 3 still shows, then starts again at 460/920, which is 50 percent.
    hud().updateProgressbar(120, true, 450, 340);
    wait(1.4f);
    EXPECT_GT(barPercentage(), 95);
    EXPECT_TRUE(sees("450/450"));
    EXPECT_TRUE(sees("3"));

    wait(0.4f);
    picture("Hud_LevelUp");
    wait(3);
    EXPECT_EQ(barPercentage(), 50);
    EXPECT_TRUE(sees("460/920"));
    EXPECT_TRUE(sees("4"));
    EXPECT_EQ(Node::liveCount(), nodesBefore);

    // An end of 0 leaves nothing to divide by, and the bar must then read 0.
    setPlayer({{"endXp", 0}});
    hud().updateProgressbar(10);
    frames(2);
    EXPECT_EQ(barPercentage(), 0);
}

}  // namespace
}  // namespace Tarlow
