/*
 * Walks a new player from the first launch through the terms, the guest login, the profile editor
 * and the welcome reward to the tutorial offer, and then along each way on: playing it, skipping
 * it or declining it. The helpers build on each other, and each expects the screen on which the
 * one before it ends. The outcome is checked on the screen, in the stored tutorial flag, in the
 * logged steps and in the service's account. The played and the declined tutorial are also
 * followed by a restart, which must lead to the lobby without asking anything again.
 */
#include "lobby/LobbyIcon.h"
#include "lobby/MainLobby.h"
#include "lobby/OnlineLobby.h"
#include "settings/profile/ProfileEdit.h"
#include "tutorial/TutorialRoad.h"

namespace Tarlow {
namespace {

using testing::Contains;
using testing::ElementsAre;

class FirstMinutesTest : public TutorialRoad {
protected:
    void logInAsGuest() {
        launch();
        waitFor("Accept");
        tap("Accept");
        tap("Play as Guest");
        waitFor("PROFILE");
        wait(0.3f);
    }

    void reachTheTutorialOffer() {
        logInAsGuest();
        tap("Continue");
        waitFor("Collect");
        tap("Collect");
        waitFor("Yes, please");
    }

    void expectRestartGoesStraightToTheLobby(const std::string& name) {
        launch();
        waitFor<MainLobby>();
        // A popup could still open after the lobby has appeared, so the check for none comes two
        // seconds later.
        wait(2);
        EXPECT_EQ(popups().getTopPopup(), nullptr);
        EXPECT_TRUE(sees(name));
        EXPECT_TRUE(sees("5000"));
    }

    // The comparisons are strict: rectangles that merely share an edge, one ending at 100 where
    // the other begins, do not overlap.
    static bool overlap(const Rect& one, const Rect& other) {
        return one.left() < other.right() && other.left() < one.right() && one.bottom() < other.top() &&
               other.bottom() < one.top();
    }

    /// Whether anything drawn over the node overlaps it.
    bool isCovered(const Node* node) const {
        // Relies on shownNodes() listing the topmost node first. Whatever comes before the node
        // lies over it, and the walk ends at the node itself.
        for (const Node* above : shownNodes()) {
            if (above == node) return false;
            if (overlap(above->getWorldBounds(), node->getWorldBounds())) return true;
        }
        return false;
    }

    /// Whether a shown part of the popup overlaps the node.
    static bool touches(const Node* popup, const Node* node) {
        // Looks at the direct children instead of the popup's own bounds, and skips hidden ones.
        // Unlike isCovered() it takes no account of the drawing order.
        return std::ranges::any_of(popup->getChildren(), [node](const RefPtr<Node>& part) {
            return part->isVisible() && overlap(part->getWorldBounds(), node->getWorldBounds());
        });
    }

    /// Left to right.
    std::vector<LobbyIcon*> tiles() const {
        std::vector<LobbyIcon*> shown = findAll<LobbyIcon>();
        // The positions are relative to the parent, so the order holds for tiles that share one.
        std::ranges::sort(shown, {}, [](const LobbyIcon* tile) { return tile->getPosition().x; });
        return shown;
    }
};

TEST_F(FirstMinutesTest, ANewPlayerIsLedFromTheTermsToTheirFirstTable) {
    logInAsGuest();
    EXPECT_FALSE(sees("Info") || sees("Cancel"));
    // What the player agrees to by continuing: neither the editor nor its dimming lies over it.
    const Node* consent = find(
        "* By continuing I agree that Vennor Technologies Pvt. Ltd.\n may store my data in accordance with Privacy "
        "Policy.");
    ASSERT_NE(consent, nullptr);
    EXPECT_FALSE(isCovered(consent));
    EXPECT_FALSE(touches(find<ProfileEdit>(), consent));
    // Backspace takes the last letter, and the name becomes "Mira", which the restart at the end
    // looks for.
    typeInto("playerName", "Miraa");
    press(Key::Backspace);
    picture("ProfileEdit_FirstLogin");
    tapAt(find("avatar_4")->getWorldBounds().centre());
    tap("Continue");

    waitFor("Collect");
    wait(0.5f);
    picture("WelcomeReward");
    tap("Collect");
    wait(1.2f);
    EXPECT_TRUE(sees("flyingCoin"));
    picture("WelcomeReward_Paying");

    waitFor("Yes, please");
    wait(0.5f);
    EXPECT_TRUE(sees("5000"));
    picture("FTUEWelcome");
    tap("Yes, please");

    waitForOffer(13);
    EXPECT_THAT(shownTexts(), Contains("2/3").Times(4));
    picture("NewFTUEGamePlay");
    throwOfferedCard();
    next();
    wait(0.5f);
    picture("NewFTUEGamePlay_CardOrder");
    next();
    waitFor("Next");
    EXPECT_THAT(sounds.played, Contains("sounds/spade_break_sfx.mp3"));
    picture("NewFTUEGamePlay_Trump");
    next();
    waitForOffer(12);
    throwOfferedCard();
    wait(0.6f);
    picture("NewFTUEGamePlay_HandWon");
    next();
    wait(1.2f);
    EXPECT_THAT(shownTexts(), Contains("3/3").Times(2));
    picture("FTUEScorePopup");
    next();
    next();
    wait(0.5f);
    picture("FTUECompletedPopup");
    EXPECT_EQ(storedFlag(), TUTORIAL_FLAG_DONE);
    tap("Play Now");

    waitFor<OnlineLobby>();
    wait(1.5f);
    EXPECT_EQ(popups().getTopPopup(), nullptr);
    std::vector<std::string> steps;
    // Ten steps, 2 to 11. Comparing whole lists also catches a step that is missing, repeated or
    // out of order.
    for (int id = 2; id <= 11; ++id) steps.push_back("New_step_id_" + std::to_string(id));
    EXPECT_EQ(loggedValues("new_ftue_events"), steps);

    ASSERT_GE(tiles().size(), 2u);
    // The second tile must not open a table for this player. The first is tapped in the same way
    // right after, which shows that such a tap does take effect at once.
    tapAt(tiles()[1]->getBoundingBox().centre());
    EXPECT_EQ(scenes().currentSceneId, SCENE_ID_ONLINE_LOBBY);
    tapAt(tiles()[0]->getBoundingBox().centre());
    EXPECT_EQ(scenes().currentSceneId, SCENE_ID_GAMEPLAY);

    expectRestartGoesStraightToTheLobby("Mira");
    // The tap on avatar_4 has reached the service, not just the screen.
    EXPECT_EQ(service.account()["image"].asInt(), 4);
}

TEST_F(FirstMinutesTest, SkippingTheTutorialLeadsToTheQuickLobby) {
    reachTheTutorialOffer();
    tap("Yes, please");
    waitForOffer(13);
    // Skipped at the first offer, so the log holds step 2 alone, yet the flag counts the tutorial
    // as done.
    tap("btn_skip");
    wait(0.4f);
    picture("FTUESkipPopup");
    tap("Yes, Please");

    waitFor<OnlineLobby>();
    wait(0.5f);
    EXPECT_EQ(storedFlag(), TUTORIAL_FLAG_DONE);
    EXPECT_THAT(loggedValues("new_ftue_events_skip"), ElementsAre("Skip_step_id_2"));
}

TEST_F(FirstMinutesTest, ADeclinedTutorialIsNotOfferedAgain) {
    reachTheTutorialOffer();
    tap("No, thanks");
    wait(0.4f);
    picture("FTUEWelcome_Declined");
    tap("Got it");
    wait(1);
    EXPECT_EQ(popups().getTopPopup(), nullptr);
    // Declining stores another flag than finishing does, but the restart must not bring the offer
    // back for it either.
    EXPECT_EQ(storedFlag(), TUTORIAL_FLAG_PWF_PENDING);

    // No name was typed on this way, so the one to expect is taken from the account.
    expectRestartGoesStraightToTheLobby(service.account()["name"].asString());
}

}  // namespace
}  // namespace Tarlow
