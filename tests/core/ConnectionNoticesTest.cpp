/*
 * Reports a lost connection in three kinds of scene and checks which popup ids are then on the
 * stack. Each case clears the popups, enters a scene built from probes, calls the socket's
 * listener and reads the stack.
 */
#include "framework/Probes.h"
#include "server/SocketManager.h"
#include "support/GameTest.h"

namespace Tarlow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ConnectionNoticesTest : public support::GameTest {
protected:
    void SetUp() override { launchEmpty(); }

    void loseConnectionIn(SceneId id) {
        // Notices left from the case before would otherwise be counted in this one.
        popups().removeAllPopups();
        goTo<probes::Scene>(id);
        frames(2);
        sockets().connectionLostListener(ERROR_CODE_NO_CONNECTION);
    }

    static std::vector<int> openIds() {
        std::vector<int> ids;
        for (const ZLayer::ZPopup* popup : popups().getPopupStack()) ids.push_back(popup->getPopupId());
        return ids;
    }
};

TEST_F(ConnectionNoticesTest, ALostConnectionOpensTheNoticeThatSuitsTheScene) {
    game().playerVO->setValueFor("tableId", "table-1");
    loseConnectionIn(SCENE_ID_OFFLINE_GAMEPLAY);
    EXPECT_THAT(openIds(), IsEmpty());
    EXPECT_EQ(game().playerVO->getStrValueFor("tableId"), "");

    loseConnectionIn(SCENE_ID_ONLINE_LOBBY);
    openPopup<probes::Popup>(POPUP_ID_UPDATE);
    // Reports the same loss again: the notice must not be doubled, nor put above the popup that
    // opened after it.
    game().onDisconnectSocket();
    EXPECT_THAT(openIds(), ElementsAre(POPUP_ID_NO_INTERNET, POPUP_ID_UPDATE));

    loseConnectionIn(SCENE_ID_GAMEPLAY);
    game().onDisconnectSocket();
    EXPECT_THAT(openIds(), ElementsAre(POPUP_ID_RECONNECT));
}

}  // namespace
}  // namespace Tarlow
