/*
 * Opens the in-game menu without playing a table and checks its info panel, its resume button and
 * its exit question. The fixture starts an empty game, sets the gameplay scene id by hand and
 * configures a single lobby, whose stake and rewards are the figures looked for on screen. Closing
 * is animated, so several checks wait before they look at the popups again.
 */
#include "social/ExitPopup.h"
#include "social/GameMenu.h"
#include "social/OptionGameInfo.h"
#include "support/GameTest.h"

namespace Tarlow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Has to equal the lobbyId in the configuration that SetUp loads.
constexpr int kLobby = 7;

class GameMenuTest : public support::GameTest {
protected:
    void SetUp() override {
        launchEmpty();
        scenes().currentSceneId = SCENE_ID_GAMEPLAY;
        reconfigure(R"({"lobbies_config": {"lobbies": [
            {"lobbyId": 7, "bet_coins": 2500, "displayBet": "2.5K", "rewards": {"coins": [5200, 2600, 1200]}}]}})");
    }

    void openMenu(int lobbyId = kLobby) {
        open<GameMenu>(lobbyId, GAME_MODE_CLASSIC);
        wait(0.5f);
    }
};

TEST_F(GameMenuTest, GameInfoComesBackAtItsPlaceAfterItWasClosed) {
    openMenu();
    tap("Game Info");
    waitFor("2.5K");
    picture("OptionGameInfo");
    // The position at rest is kept, because the panel must return to this very place after it has
    // been closed and opened again.
    const Vec2 place = find<OptionGameInfo>()->getPosition();

    tap("btn_close");
    wait(1.2f);
    EXPECT_FALSE(sees("2.5K"));
    tap("Game Info");
    EXPECT_TRUE(sees("1200"));
    EXPECT_EQ(find<OptionGameInfo>()->getPosition(), place);

    press(Key::Back);
    // Lobby 99 is not configured: the panel still opens with its row headings, but shows no
    // rewards.
    openMenu(99);
    tap("Game Info");
    waitFor("3rd");
    EXPECT_FALSE(sees("1200"));
}

TEST_F(GameMenuTest, ResumeClosesTheMenuAndNotAPopupThatHasComeOnTop) {
    openMenu();
    picture("GameMenu");
    // Two taps switch the music off and on again; exactly one loop may be running afterwards.
    tap("btn_bgm");
    tap("btn_bgm");
    EXPECT_THAT(sounds.looping(), ElementsAre("sounds/bgm_gameplay.mp3"));

    tap("Resume");
    // Opened while the menu is still closing, so the end of that closing must remove the menu and
    // not simply the topmost popup.
    const ZLayer::ZPopup* later = open<ExitPopup>(false, "", GAME_MODE_COMPUTER);
    wait(0.5f);
    EXPECT_EQ(popups().getPopupWithId(POPUP_ID_GAME_MENU), nullptr);
    EXPECT_TRUE(popups().isOpen(later));
}

TEST_F(GameMenuTest, TheExitQuestionNamesTheStakeAndSwapsTheBanners) {
    host.makeReady(ZNative::AD_TYPE_TABLE_BANNER);
    host.makeReady(ZNative::AD_TYPE_EXIT_BANNER);
    openMenu();
    tap("Exit to Menu");
    wait(0.3f);
    // The question gives the plain bet_coins, 2500, and not the short displayBet "2.5K".
    EXPECT_TRUE(sees(translated("If you quit, you will lose this game and ") + "2500"));
    EXPECT_FALSE(sees("Options"));
    EXPECT_THAT(host.visibleBanners, ElementsAre(ZNative::AD_TYPE_EXIT_BANNER));
    EXPECT_EQ(host.logged("banner_ads", "exitscreen_classic"), 1);

    tap("Resume");
    EXPECT_THAT(host.visibleBanners, ElementsAre(ZNative::AD_TYPE_TABLE_BANNER));
    EXPECT_THAT(popups().getPopupStack(), IsEmpty());
}

}  // namespace
}  // namespace Tarlow
