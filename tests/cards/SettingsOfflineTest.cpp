/*
 * Drives the offline settings popup through its buttons and checks the stored switches, the sounds
 * and the nodes that remain.
 */
#include "cards/lobby/SettingsOffline.h"
#include "support/GameTest.h"

namespace Tarlow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SettingsOfflineTest = support::GameTest;

TEST_F(SettingsOfflineTest, SwitchesActAtOnceAndAreStored) {
    launchEmpty();
    open<SettingsOffline>();
    picture("SettingsOffline");

    tap("btn_bgm");
    // The default passed is true, so false can only come from a stored value.
    EXPECT_FALSE(game().getBoolForKey("isBGMEnable", true));
    tap("btn_bgm");
    EXPECT_THAT(sounds.looping(), ElementsAre("sounds/home_bgm.mp3"));

    tap("btn_sfx");
    sounds.played.clear();
    tap("btn_bgm");
    // With effects off, even the tap itself must make no sound.
    EXPECT_THAT(sounds.played, IsEmpty());
    EXPECT_THAT(sounds.looping(), IsEmpty());

    launchEmpty();
    EXPECT_FALSE(game().getBoolForKey("isSFXEnable", true));
}

TEST_F(SettingsOfflineTest, ClosesByButtonAndBackKeyAndLeavesNothingBehind) {
    launchEmpty();
    // Counted after the launch, so any surplus at the end comes from the popups.
    const int nodesBefore = Node::liveCount();

    open<SettingsOffline>();
    tap("btn_close");
    EXPECT_FALSE(sees("SETTINGS"));

    open<SettingsOffline>();
    press(Key::Back);
    EXPECT_EQ(Node::liveCount(), nodesBefore);
}

}  // namespace
}  // namespace Tarlow
