/*
 * Plays the game with no service to reach: once from the first launch to the end of a game against
 * the computer, and once out of a running game through its menu. Both end in the offline lobby,
 * reached by different buttons.
 */
#include "cards/OfflineTable.h"
#include "cards/lobby/OfflineLobby.h"
#include "engine/scene/Particles.h"

namespace Tarlow {
namespace {

using testing::ElementsAre;

using FirstOfflineGameTest = OfflineTable<>;

TEST_F(FirstOfflineGameTest, ANewPlayerWithoutAServiceFinishesAGameAgainstTheComputer) {
    launch();
    wait(0.5f);
    picture("SplashScreen_Maker");
    waitFor("Initializing...");
    wait(0.5f);
    picture("SplashScreen");

    waitFor("IMPORTANT");
    wait(0.3f);
    picture("GDPRPopup");
    tap("Accept");

    // The offline button is offered only after a guest login has failed for want of a connection,
    // and that failure is told in exactly one toast.
    EXPECT_FALSE(sees("Play Offline"));
    tap("Play as Guest");
    waitFor("Play Offline");
    EXPECT_THAT(host.toasts, ElementsAre("No Internet connection!"));
    picture("LoginScreen");
    tap("Play Offline");
    waitFor<OfflineLobby>();
    wait(1.2f);

    tap("computer");
    // Five rounds make a whole game; the particles belong to its end.
    for (int round = 0; round < 5; ++round) playRoundHigh();
    wait(1);
    ASSERT_NE(find<Particles>(), nullptr);
    EXPECT_GT(find<Particles>()->particleCount(), 0);

    tap("Home");
    waitFor("PLAY VS COMPUTER");
    // The only loop left is the lobby's, so the table's music has stopped.
    EXPECT_THAT(sounds.looping(), ElementsAre("sounds/home_bgm.mp3"));
}

TEST_F(FirstOfflineGameTest, TheMenuLeadsBackToTheLobby) {
    launchEmpty();
    goTo<OfflineLobby>();
    wait(1.3f);
    tap("computer");
    tap("btnMenu");
    wait(0.7f);
    picture("GameMenu_Offline");
    EXPECT_FALSE(sees("Game Info"));

    tap("Exit to Menu");
    waitFor("If you quit, you will lose this game.");
    wait(0.3f);
    picture("ExitPopup_Computer");
    tap("Exit");
    waitFor<OfflineLobby>();
    // Leaving is both stored as the exit type and logged, exactly once.
    EXPECT_EQ(game().getIntegerForKey("GamePlayExitType"), EXIT_TYPE_LEFT_COMPUTER);
    EXPECT_EQ(host.logged("mode_status", "comp_exit"), 1);
}

}  // namespace
}  // namespace Tarlow
