/*
 * Sends several taps with no frame in between and checks that only the first has an effect, be it
 * a popup or a change of scene.
 */
#include "engine/input/InputDispatcher.h"
#include "support/LobbyTest.h"

namespace Tarlow {
namespace {

class HastyPlayerTest : public support::LobbyTest {
protected:
    void tapWithinTheFrame(const std::string& name) {
        const Node* node = find(name);
        ASSERT_NE(node, nullptr) << name;
        const Vec2 point = node->getWorldBounds().centre();
        // Both halves of the touch go straight to the dispatcher, so no frame runs before the next
        // tap.
        input().beginTouch(point);
        input().endTouch(point);
    }
};

TEST_F(HastyPlayerTest, OfSeveralTapsWithinAFrameOnlyTheFirstLeadsAnywhere) {
    arriveInLobby();
    tapWithinTheFrame("btnSettings");
    tapWithinTheFrame("btnSettings");
    wait(0.5f);
    EXPECT_EQ(popups().getPopupStack().size(), 1u);
    press(Key::Back);

    tapWithinTheFrame("quickPlay");
    // The scene change has begun but is not yet visible; the settings must not open over it.
    tapWithinTheFrame("btnSettings");
    wait(0.5f);
    EXPECT_EQ(scenes().currentSceneId, SCENE_ID_ONLINE_LOBBY);
    EXPECT_EQ(popups().getTopPopup(), nullptr);
}

}  // namespace
}  // namespace Tarlow
