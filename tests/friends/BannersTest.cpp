/*
 * Checks the banners that slide in from the right for friend requests, challenges and notices, and
 * the popup for mismatched versions. A banner is built, told to slide in and removes itself when
 * its time is up or a button is tapped. Answers are verified by what the service heard, so a
 * banner that closes without answering shows up as a missing entry.
 */
#include "friends/banners/FriendLimit.h"
#include "friends/banners/PWFNotification.h"
#include "friends/banners/PWFRequest.h"
#include "friends/banners/PWFSubNotification.h"
#include "friends/room/VersionMismatchPopup.h"
#include "support/OnlineTest.h"

namespace Tarlow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using BannersTest = support::OnlineTest;

const ValueMap kMira{{"_id", "mira"}, {"name", "Mira of the Seven Hills"}, {"level", 12},
                     {"image", 2},    {"inventorySelectedFrame", 1},       {"isOnline", 1}};

// The second argument of PWFNotification makes it a challenge; with false it just announces that
// the friend is online.
FriendBanner* challenge(int flag, int lobbyId = 2) {
    const ValueMap table{{"lobbyId", lobbyId}, {"rounds", 5}, {"privateCode", "123456"}};
    const ValueMap record{{"_id", "challenge-1"}};
    return make<PWFNotification>(ValueMap{{"user", kMira}, {"table", table}, {"challenge", record}, {"flag", flag}},
                                 true);
}

TEST_F(BannersTest, EachSlidesInStaysForItsTimeAndLeavesNothingBehind) {
    // Each case names its picture, how to build the banner, a text it must show and the seconds it
    // stays. The challenge cuts the long name after 14 characters, while the friend request shows
    // it in full.
    const struct {
        const char* picture;
        std::function<FriendBanner*()> build;
        const char* text;
        float seconds;
    } cases[] = {
        {"PWFNotification", [] { return challenge(CHALLENGE_FLAG_REQUEST); }, "Mira of the Se...", 15},
        {"PWFNotification_unknownLobby", [] { return challenge(CHALLENGE_FLAG_REQUEST, 99); }, "Classic Game", 15},
        {"PWFNotification_wait", [] { return challenge(CHALLENGE_FLAG_WAIT); }, "Asked you to wait for some time", 3},
        {"PWFNotification_online",
         [] {
             return make<PWFNotification>(ValueMap{{"user", kMira}}, false);
         },
         "is online.", 7},
        {"PWFRequest", [] { return make<PWFRequest>(kMira); }, "Mira of the Seven Hills", 7},
        {"PWFSubNotification", [] { return make<PWFSubNotification>(kMira); }, "has accepted your friend request", 3},
        {"FriendLimit", [] { return make<FriendLimit>(true); }, "Delete a friend to add new", 3},
    };
    launchEmpty();
    const int nodesBefore = Node::liveCount();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.picture);
        each.build()->slideIn();
        // Looks just before the end and again 0.6 seconds later. For a stay of 15 seconds that is
        // 14.9, when the text must still be seen, and 15.5, when the banner must have slid out and
        // been freed.
        wait(each.seconds - 0.1f);
        // Stops the test on failure, because the next line uses the banner that was found.
        ASSERT_TRUE(sees(each.text));
        // At the right edge, but clear of its rim.
        const float gap = stage().safeArea().right() - find<FriendBanner>()->getBoundingBox().right();
        EXPECT_GT(gap, 20);
        EXPECT_LT(gap, 60);
        picture(each.picture);
        wait(0.6f);
        EXPECT_EQ(Node::liveCount(), nodesBefore);
    }
}

TEST_F(BannersTest, AfterAHalfTurnABannerStopsClearOfTheCutOutOnTheRight) {
    screen.frame = {1920, 1080};
    screen.leftInset = 80;
    launchEmpty();
    game().callOrientationChanged(1);
    // From 1 to 3 is a half turn, which moves the inset of 80 from the left to the right side.
    game().callOrientationChanged(3);
    make<FriendLimit>(true)->slideIn();
    wait(1);
    const float gap = 1920 - 80 - find<FriendBanner>()->getBoundingBox().right();
    EXPECT_GT(gap, 20);
    EXPECT_LT(gap, 60);
}

TEST_F(BannersTest, AFriendRequestIsAnsweredOnlyByItsTwoButtons) {
    launchOnline();
    for (const char* button : {"Accept", "btn_close", "Decline"}) {
        make<PWFRequest>(kMira)->slideIn();
        wait(0.5f);
        tap(button);
        wait(0.5f);
        EXPECT_FALSE(find<PWFRequest>());
    }
    // Three banners were closed but two answers arrived: "btn_close" takes the banner away without
    // telling the service.
    EXPECT_THAT(service.heard(EMIT_FRIEND_ACK), ElementsAre(ValueMap{{"friendId", "mira"}, {"actionType", 1}},
                                                            ValueMap{{"friendId", "mira"}, {"actionType", 0}}));
}

TEST_F(BannersTest, AChallengeIsAcceptedWithExactlyItsStakeButNoLess) {
    launchOnline({{"coins", 1000}});
    // With 1000 coins, lobby 2 can be joined and lobby 3 cannot; the two calls test either side of
    // that limit.
    challenge(CHALLENGE_FLAG_REQUEST, 2)->slideIn();
    wait(0.5f);
    tap("Accept");
    wait(0.5f);
    EXPECT_EQ(game().getStringForKey("privateCode"), "123456");

    challenge(CHALLENGE_FLAG_REQUEST, 3)->slideIn();
    wait(0.5f);
    tap("Accept");
    // The lobby is remembered even when the coins do not suffice, but the service hears no second
    // acceptance.
    EXPECT_EQ(game().getIntegerForKey("lobbyId"), 3);
    EXPECT_THAT(service.heard(EMIT_CHALLENGE_ACK), ElementsAre(ValueMap{{"challengeId", "challenge-1"}, {"flag", 4}}));
}

TEST_F(BannersTest, TheOlderVersionMayUpdateOrDeclineOnce) {
    launchOnline();
    // The popup takes the challenge it answers from this key, not from its constructor.
    game().setStringForKey("challengeId", "challenge-1");
    open<VersionMismatchPopup>(false);
    // With false there is just "Okay", which opens no store page; with true the player may update
    // or decline.
    EXPECT_FALSE(sees("Decline"));
    tap("Okay");
    EXPECT_THAT(host.storePages, IsEmpty());

    open<VersionMismatchPopup>(true);
    picture("VersionMismatchPopup");
    tap("Update");
    EXPECT_EQ(host.storePages.size(), 1);
    EXPECT_THAT(service.heard(EMIT_CHALLENGE_ACK), IsEmpty());

    open<VersionMismatchPopup>(true);
    tap("Decline");
    // Opened again after the decline and closed with Back, it must not send a second answer.
    open<VersionMismatchPopup>(true);
    press(Key::Back);
    EXPECT_FALSE(find<VersionMismatchPopup>());
    EXPECT_THAT(service.heard(EMIT_CHALLENGE_ACK), ElementsAre(ValueMap{{"challengeId", "challenge-1"}, {"flag", 2}}));
}

}  // namespace
}  // namespace Tarlow
