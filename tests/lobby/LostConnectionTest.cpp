/*
 * Follows a player who loses the connection, either because the service cuts it or because a
 * second device takes over the account. Each test starts online, causes the loss and then taps a
 * way out: connecting again, a fresh start through the splash screen, or logging out to the login
 * screen.
 */
#include "lobby/LoginScreen.h"
#include "lobby/SplashScreen.h"
#include "server/ConfigManager.h"
#include "support/OnlineTest.h"

namespace Tarlow {
namespace {

using LostConnectionTest = support::OnlineTest;

TEST_F(LostConnectionTest, TheNoticeStaysUntilAConnectionIsMade) {
    launchOnline();
    service.cut();
    waitFor("No Connection");
    wait(0.3f);
    picture("NoInternetPopup");

    // Back must leave the notice open, as the next tap needs its button. The 503 makes the first
    // attempt fail and the second succeed; both taps are logged, Back is not.
    press(Key::Back);
    service.fault("/socket", {{"status", 503}});
    tap("Connect");
    wait(0.5f);
    EXPECT_FALSE(isLoaderShown());

    tap("Connect");
    waitUntil([] { return !popups().getTopPopup(); }, 5);
    EXPECT_TRUE(sockets().isConnected());
    EXPECT_FALSE(isLoaderShown());
    EXPECT_EQ(host.logged("pop_up_click", "NoInternetPopup"), 2);
}

TEST_F(LostConnectionTest, ASecondDeviceLeadsToAFreshStartOrToTheLoginScreen) {
    const Value account = launchOnline();
    connectPeer(account);
    waitFor("Disconnected");
    wait(0.3f);
    picture("DisconnectPopup");
    tap("Reconnect");
    waitFor<SplashScreen>();
    waitUntil([] { return sockets().isConnected(); }, 10);

    service.push(ZServer::SOCKET_EVENT_REMOVE_OLD_SOCKET);
    tap("Logout");
    waitFor<LoginScreen>();
    EXPECT_FALSE(game().hasLoginKind());
}

TEST_F(LostConnectionTest, AStartIsNotHeldUpByADownloadOfTheScreenBefore) {
    const Value account = launchOnline();
    connectPeer(account);
    waitFor("Disconnected");
    tap("Logout");
    // The lobby, on its way out, fetches the configuration once more.
    configManager().downloadGC({});
    waitUntil([] { return configManager().getCurState() == ZServer::STATE_DONE; }, 5);
    EXPECT_TRUE(waitFor<LoginScreen>(10));
}

}  // namespace
}  // namespace Tarlow
