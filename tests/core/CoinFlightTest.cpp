/*
 * Checks that a coin flight changes the stored balance immediately while the number on the display
 * catches up when the coins arrive, both for coins and for cash.
 */
#include "engine/scene/ClipNode.h"
#include "lobby/Hud.h"
#include "support/GameTest.h"

namespace Tarlow {
namespace {

using testing::Contains;

using CoinFlightTest = support::GameTest;

TEST_F(CoinFlightTest, TheBalanceChangesAtOnceAndTheCounterFollowsTheCoinsThroughTheCutOut) {
    launchEmpty();
    Node* scene = scenes().getCurrentScene();
    Hud::showOn(scene, {"", "hud", "Rect", {visibleCentre().x, visibleSize().height - 75}, {1920, 150}});
    waitFor("5000");
    ClipNode* cutOut = game().createHudCutOut(true, true, false);
    scene->addChild(cutOut);
    game().updateHudCutOut(cutOut, true);

    // The last argument is the new balance, not the amount added: 5000 becomes 7500.
    game().playCoinAnimation(true, visibleCentre(), 7500);
    EXPECT_EQ(game().playerVO->getIntValueFor("coins"), 7500);
    EXPECT_THAT(sounds.played, Contains("sounds/9_CoinAddSFX.mp3"));
    wait(0.95f);
    // Nearly a second into the flight the display must still show the old number. It has caught up
    // by 2.45 seconds.
    EXPECT_TRUE(sees("5000"));
    wait(0.3f);
    picture("CoinFlight");
    wait(1.2f);
    EXPECT_TRUE(sees("7500"));

    game().playCoinAnimation(false, visibleCentre(), 25);
    wait(2.4f);
    EXPECT_TRUE(sees("25"));
    EXPECT_FALSE(sees("flyingCoin"));
}

}  // namespace
}  // namespace Tarlow
