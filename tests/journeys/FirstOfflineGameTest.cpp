#include "cards/lobby/OfflineLobby.h"
#include "core/screen/Screen.h"
#include "support/GameTest.h"

namespace Tarlow {
namespace {

using testing::ElementsAre;

using FirstOfflineGameTest = support::GameTest;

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

    EXPECT_FALSE(sees("Play Offline"));
    tap("Play as Guest");
    waitFor("Play Offline");
    EXPECT_THAT(host.toasts, ElementsAre("No Internet connection!"));
    picture("LoginScreen");
    tap("Play Offline");
    waitFor<OfflineLobby>();
}

}  // namespace
}  // namespace Tarlow
