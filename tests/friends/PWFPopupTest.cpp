/*
 * Plays journeys through the friends' hub as a player would, by tapping and typing on names. Other
 * players act through peers or exist as absent accounts, and the outcome is read from the screen,
 * the service's accounts and the requests it has heard. Faults replace, delay or drop the
 * service's answers, so each is set before the step that sends the request. Tests in which
 * something must have happened before the app runs use rememberLogin, then launch, then
 * waitForLobby; the others begin with arriveInLobby.
 */
#include "core/data/TutorialFlag.h"
#include "engine/ui/CheckBox.h"
#include "friends/FriendsHub.h"
#include "friends/hub/FindCell.h"
#include "friends/hub/ScrollCell.h"
#include "friends/room/PWFLobby.h"
#include "friends/room/PWFMatchMaking.h"
#include "lobby/LoginScreen.h"

namespace Tarlow {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

class PWFPopupTest : public support::FriendsHub {
protected:
    bool isEnabled(const std::string& button) const {
        const auto* shown = dynamic_cast<Button*>(find(button));
        // Reports a missing button. Returning false alone would let a check that the button is
        // disabled pass with no button on the screen.
        EXPECT_TRUE(shown) << button;
        return shown && shown->isEnabled();
    }
    // World y grows upwards, so the row nearer the top of a list gives the greater value. The text
    // has to be on the screen when this is called.
    float heightOf(const std::string& text) const { return find(text)->toWorld({}).y; }

    /// The next list from that path is this one.
    void answerWith(const std::string& path, Value data, int times = 1) {
        // The list goes under "data", where the hub looks for it. By default one request gets this
        // answer.
        service.fault(path, {{"status", 200}, {"body", ValueMap{{"data", std::move(data)}}}, {"times", times}});
    }

    void search(const std::string& playerId) {
        typeInto("search", playerId);
        tapAndWait("findFriend");
    }

    void openRoomFromStakes() {
        // Two scenes follow each other here: the stakes, where the first lobby is chosen, and then
        // the room itself.
        waitFor<PWFLobby>();
        wait(1);
        tap("lobby0");
        waitFor<PWFMatchMaking>();
        wait(1);
    }

    /// Gives the room's code.
    static std::string createRoom(support::Peer& owner) {
        return owner.emit(EMIT_CREATE_ROOM, {{"lobbyId", 0}, {"rounds", 5}})["data"]["privateCode"].asString();
    }

    void signInFromHub() {
        // Goes no further than the tap on the login button. What follows depends on host.signIn,
        // which a test therefore sets beforehand.
        openHub();
        tap("tab1");
        tapAndWait("loginFB");
    }
};

TEST_F(PWFPopupTest, APlayerIsFoundAskedAndRemovedAgain) {
    arriveInLobby({{"playerId", "AS111111"}});
    support::Peer& mira = addPeer("Mira", {{"playerId", "MI222222"}, {"image", 4}, {"level", 12}});
    openHub();
    EXPECT_TRUE(sees("No Friends Added"));
    picture("PWFPopup_empty");

    // Nothing has been typed yet, so this tap opens the panel; search() taps the same name again
    // to send its text.
    tapAndWait("findFriend");
    picture("FindPlayers");
    // A text of blanks counts as empty, and no request goes out.
    search("   ");
    EXPECT_THAT(service.heard("/user/search"), IsEmpty());
    // The player's own ID can be looked up, but the button for adding stays disabled.
    search("AS111111");
    EXPECT_FALSE(isEnabled("addFriend"));
    search("XX000000");
    EXPECT_THAT(findAll<FindCell>(), IsEmpty());
    picture("FindPlayers_nobody");
    // The blanks around the ID are dropped before the search, or this would find nobody.
    search(" MI222222 ");
    EXPECT_THAT(findAll<FindCell>(), SizeIs(1));
    picture("FindCell");

    tapAndWait("Add Friend");
    EXPECT_FALSE(isEnabled("addFriend"));
    // The ID is taken from what Mira received, which also shows that the request reached her with
    // the sender's profile.
    const Value myId = mira.last(ZServer::SOCKET_EVENT_FRD_SEND_REQUEST)["data"]["friendProfile"]["_id"];
    // An actionType of 1 accepts, and so Mira has a row in tab 2 further down.
    mira.emit(EMIT_FRIEND_ACK, {{"friendId", myId}, {"actionType", 1}});
    press(Key::Back);
    wait(4);
    tapAndWait("tab2");
    EXPECT_TRUE(inRowOf("Mira", "online"));

    tap("tick");
    tapAndWait("delete");
    picture("RemovePlayer");
    // Cancelling keeps both the friend and the tick, so "challenge" stays enabled. Once the friend
    // is removed, the tick must go too.
    tapAndWait("Cancel");
    EXPECT_TRUE(isEnabled("challenge"));
    tapAndWait("delete");
    tapAndWait("Remove");
    EXPECT_TRUE(sees("No Friends Added"));
    EXPECT_FALSE(isEnabled("challenge"));
    // A friendship stands in both accounts, so Mira's side is checked as well as the screen.
    EXPECT_THAT(service.account({}, mira.id())["friendIds"].asVector(), IsEmpty());
}

TEST_F(PWFPopupTest, ARequestThatComesInTheLobbyIsAcceptedOnItsBanner) {
    arriveInLobby();
    support::Peer& mira = addPeer("Mira");
    mira.emit(EMIT_FRIEND_REQUEST, {{"friendId", service.player}});
    wait(0.6f);
    tapAndWait("Accept");
    EXPECT_THAT(service.account()["friendIds"].asVector(), ElementsAre(mira.id()));
}

TEST_F(PWFPopupTest, RequestsWaitBehindABadgeAndAreAcceptedOrDeclined) {
    const Value me = rememberLogin();
    // Both requests are sent before the launch, so the app finds them waiting instead of seeing
    // them arrive.
    for (const char* name : {"Mira", "Noor"}) addPeer(name).emit(EMIT_FRIEND_REQUEST, {{"friendId", me["_id"]}});
    launch();
    waitForLobby();
    openHub();
    EXPECT_TRUE(sees("requestsBadge"));

    tapAndWait("tab4");
    // Opening the tab is enough to clear the badge, and the service's flag with it; neither
    // request has been answered yet.
    EXPECT_FALSE(sees("requestsBadge"));
    EXPECT_FALSE(service.account()["isPlayWithFriendsNotification"].asBool());
    // Noor asked after Mira and stands above her: the newest request comes first.
    EXPECT_GT(heightOf("Noor"), heightOf("Mira"));

    tap(inRowOf("Noor", "reject"));
    wait(0.3f);
    // The list that is fetched at once overtakes this answer.
    service.fault("/user/friend/ack", {{"delay", 500}});
    tap(inRowOf("Mira", "accept"));
    // The answer to "accept" is held back, so the test waits for the empty list itself and not for
    // a fixed time.
    waitFor("No Requests Available");
    picture("PWFPopup_noRequests");

    tapAndWait("tab2");
    EXPECT_TRUE(sees("Mira"));
    EXPECT_FALSE(sees("Noor"));
}

TEST_F(PWFPopupTest, ARecentPlayerIsAskedUntilTheLimitIsReached) {
    arriveInLobby();
    service.account(
        {{"recentPlayerIds", ValueVector{addAbsentPlayer("Theo", {{"image", 6}}), addAbsentPlayer("Isla")}}});
    openHub();
    tapAndWait("tab3");
    picture("TabPanel");
    tap(inRowOf("Isla", "addFriend"));
    wait(0.3f);
    // A player who has been asked leaves the list at once, before answering.
    EXPECT_FALSE(sees("Isla"));

    // Isla has only been asked and does not count as a friend. These twenty fill the limit of 20
    // by themselves, so asking Theo is one too many.
    for (int number = 0; number < 20; ++number) befriend(addAbsentPlayer("Friend" + std::to_string(number)));
    tap(inRowOf("Theo", "addFriend"));
    waitFor("Friend Limit Reached 20 / 20");
}

TEST_F(PWFPopupTest, TickedFriendsStayTickedThroughSearchesAndTabsAndAreChallenged) {
    arriveInLobby({{"coins", 5000}});
    const std::string theo = addAbsentPlayer("Theo", {{"image", 6}, {"level", 31}});
    const support::Peer& mira = addPeer("Mira", {{"image", 4}, {"level", 8}});
    for (const std::string& id :
         {addAbsentPlayer("Isla"), addAbsentPlayer("Ramiro Fernandez", {{"image", 7}}), theo, mira.id()}) {
        befriend(id);
    }
    openHub();
    EXPECT_FALSE(isEnabled("challenge"));
    // Theo is an account without a connection, and his row lacks the mark that a connected peer
    // gets.
    EXPECT_FALSE(inRowOf("Theo", "online"));
    tap(inRowOf("Mira", "tick"));
    tap(inRowOf("Theo", "tick"));
    picture("PWFPopup");

    typeInto("search", "MIR");
    wait(0.3f);
    // The search ignores case and looks inside names: "MIR" is found in "Mira" and in "Ramiro",
    // but not in "Theo" or "Isla".
    EXPECT_THAT(findAll<ScrollCell>(), SizeIs(2));
    // A long name is cut after 14 characters: "Ramiro Fernand" and three dots.
    EXPECT_TRUE(sees("Ramiro Fernand..."));
    EXPECT_TRUE(dynamic_cast<CheckBox&>(*inRowOf("Mira", "tick")).isSelected());

    tapAndWait("tab3");
    EXPECT_TRUE(sees("No Games Played"));
    tapAndWait("tab2");
    // Theo's row was missing from the search results and the list has been left since, so his tick
    // must be kept apart from the row.
    EXPECT_TRUE(dynamic_cast<CheckBox&>(*inRowOf("Theo", "tick")).isSelected());
    tapAndWait("Challenge");
    openRoomFromStakes();
    // One challenge goes to each ticked friend, including Theo, who is not online.
    EXPECT_THAT(service.heard(EMIT_CHALLENGE_ACK), SizeIs(2));
    // The code that Mira was sent is the one on the player's screen, so both mean the same room.
    EXPECT_TRUE(sees(mira.last(ZServer::SOCKET_EVENT_CHALLENGE_REQUEST)["table"]["privateCode"].asString()));
}

TEST_F(PWFPopupTest, ACreatedRoomChallengesNobody) {
    arriveInLobby({{"coins", 5000}});
    befriend(addAbsentPlayer("Theo"));
    openHub();
    // With Theo ticked, a challenge could go out; it is the choice of "Create" over "Challenge"
    // that prevents it.
    tap("tick");
    tap("Create");
    openRoomFromStakes();
    EXPECT_THAT(service.heard(EMIT_CHALLENGE_ACK), IsEmpty());
}

TEST_F(PWFPopupTest, AChallengeSentWhileAwayWaitsAmongTheRequestsAndLeadsIntoItsRoom) {
    const Value me = rememberLogin({{"coins", 5000}});
    support::Peer& mira = addPeer("Mira", {{"coins", 5000}});
    service.command({{"do", "befriend"}, {"user", me["_id"]}, {"friendId", mira.id()}});
    // The room and the challenge exist before the launch, so the hub has to learn of them from its
    // list of requests.
    const std::string code = createRoom(mira);
    mira.emit(EMIT_CHALLENGE_ACK, {{"friendId", me["_id"]}, {"flag", 1}});
    launch();
    waitForLobby();
    openHub();
    EXPECT_TRUE(sees("requestsBadge"));
    tapAndWait("tab4");
    tap("Accept");
    waitFor<PWFMatchMaking>();
    waitFor(code);
    EXPECT_FALSE(PWFPopup::current());
}

TEST_F(PWFPopupTest, AChallengedFriendCannotBeTickedUntilTheChallengeEnds) {
    arriveInLobby();
    // With 5 seconds remaining the row shows "Sent" in place of the tick. After the wait of 5
    // seconds the two have changed places.
    answerWith("/user/friend/list",
               ValueVector{ValueMap{{"name", "Mira"}, {"level", 3}, {"challengeRemainingTime", 5}}});
    openHub();
    EXPECT_TRUE(sees("Sent"));
    EXPECT_FALSE(sees("tick"));
    picture("ScrollCell_sent");
    wait(5);
    EXPECT_FALSE(sees("Sent"));
    EXPECT_TRUE(sees("tick"));
}

TEST_F(PWFPopupTest, ChallengesComeFirstAndNeedTheirStake) {
    arriveInLobby({{"coins", 100}});
    const auto challenge = [](const std::string& name, int lobbyId) {
        return ValueMap{{"name", name},
                        {"image", 2 + lobbyId % 5},
                        {"level", 9},
                        {"inventorySelectedFrame", 1},
                        {"lobbyId", lobbyId},
                        {"challengeId", "of " + name},
                        {"privateCode", "123456"}};
    };
    answerWith("/user/friend/pending_requests",
               ValueMap{{"pendingFriendRequests", ValueVector{ValueMap{{"name", "Noor"}, {"level", 2}, {"image", 8}}}},
                        {"pendingChallengeRequests",
                         ValueVector{challenge("Odd", 99), challenge("Rich", 2), challenge("Mira", 0)}}},
               -1);
    // The service still records what it hears but never answers. No acceptance leads into a room,
    // and all three rows can be used in turn.
    service.fault(EMIT_CHALLENGE_ACK, {{"drop", true}, {"times", -1}});
    openHub();
    tapAndWait("tab4");
    picture("ScrollCell");
    // Mira's challenge is the last in the answer and yet stands above Odd's; Noor's friend request
    // comes below the challenges.
    EXPECT_GT(heightOf("Mira"), heightOf("Odd"));
    EXPECT_GT(heightOf("Odd"), heightOf("Noor"));

    for (const auto& [name, button] : {std::pair{"Odd", "reject"}, {"Mira", "accept"}, {"Rich", "accept"}}) {
        tap(inRowOf(name, button));
        wait(0.3f);
    }
    // Flag 2 declines and 4 accepts. Rich is missing because 100 coins do not cover that lobby's
    // stake; his tap is logged below as out_of_currency instead.
    EXPECT_THAT(service.heard(EMIT_CHALLENGE_ACK), ElementsAre(ValueMap{{"challengeId", "of Odd"}, {"flag", 2}},
                                                               ValueMap{{"challengeId", "of Mira"}, {"flag", 4}}));
    EXPECT_EQ(game().getStringForKey("privateCode"), "123456");
    EXPECT_EQ(host.logged("out_of_currency", "out_of_coins_challenge_accept"), 1);
}

TEST_F(PWFPopupTest, InvitationsCarryTheLinkAndOnlyAWholeCodeOfARoomLeadsThere) {
    arriveInLobby({{"coins", 5000}});
    openHub();
    // A code with a letter in it is not sent.
    typeInto("code", "12a345");
    tapAndWait("Join");
    EXPECT_THAT(service.heard(EMIT_JOIN_ROOM), IsEmpty());
    typeInto("code", "1234567890");
    tapAndWait("Join");
    // The field holds at most eight digits, so 1234567890 goes out as 12345678. No such room
    // exists, and the refusal must also take the loader away.
    EXPECT_THAT(service.heard(EMIT_JOIN_ROOM), ElementsAre(ValueMap{{"privateCode", "12345678"}}));
    EXPECT_FALSE(isLoaderShown());

    wait(4);
    tap("tab3");
    tap("Share");
    tap("Whatsapp");
    ASSERT_THAT(host.shares, SizeIs(2));
    // The general share ends with the bare link, while the one for Whatsapp puts it in quotes.
    EXPECT_THAT(host.shares[0].content["msg"].asString(), EndsWith("\n " + settings.links.storePage));
    EXPECT_THAT(host.shares[1].content["msg"].asString(), EndsWith("\n '" + settings.links.storePage + "'"));

    // This code belongs to a room that Mira has really opened, so joining leads there and closes
    // the hub.
    typeInto("code", createRoom(addPeer("Mira", {{"coins", 5000}})));
    tap("Join");
    waitFor<PWFMatchMaking>();
    waitFor("Mira");
    EXPECT_FALSE(PWFPopup::current());
}

TEST_F(PWFPopupTest, AListThatComesAfterTheHubHasClosedIsDropped) {
    arriveInLobby();
    // Counted before the hub opens. The list is answered after the hub has closed, and rows built
    // from it then would leave the count higher.
    const int nodesBefore = Node::liveCount();
    befriend(addAbsentPlayer("Mira"));
    service.fault("/user/friend/list", {{"delay", 2000}});
    openHub();
    press(Key::Back);
    wait(3);
    EXPECT_EQ(Node::liveCount(), nodesBefore);
}

TEST_F(PWFPopupTest, TheTourHoldsTheHubAndRunsOnce) {
    arriveInLobby({{"tutorialFlag", TUTORIAL_FLAG_PWF_PENDING}});
    openHub();
    EXPECT_TRUE(sees("Create room to play with friends"));
    picture("PWFPopup_tour");
    press(Key::Back);
    const Node* create = find("create");
    // Touches the place of the button instead of the button, so that whatever lies above it gets
    // the touch. The position is relative to the parent, which therefore converts it. Neither this
    // nor Back may get through the tour.
    tapAt(create->getParent()->toWorld(create->getPosition()));
    wait(0.3f);
    ASSERT_TRUE(PWFPopup::current());

    // Four steps lead to the part about the tabs, and a fifth "Next" ends the tour.
    for (int step = 0; step < 4; ++step) tapAndWait("Next");
    EXPECT_TRUE(sees("No Requests Available"));
    picture("PWFPopup_tourOfTabs");
    tapAndWait("Next");
    for (const char* step : {"step_id_01", "step_id_02", "step_id_04", "step_id_05", "step_id_06", "completed"}) {
        EXPECT_EQ(host.logged("pwf_ftue", std::string("pwf_ftue_") + step), 1) << step;
    }
    EXPECT_TRUE(sees("No Friends Added"));

    // A second launch shows that the end of the tour outlasts the session.
    launch();
    waitForLobby();
    openHub();
    EXPECT_FALSE(sees("Next"));
}

TEST_F(PWFPopupTest, ASkippedTourStaysAwayEvenIfTheServiceIsNotTold) {
    arriveInLobby({{"tutorialFlag", TUTORIAL_FLAG_PWF_PENDING}});
    service.fault("/user/update-tutorial-flag", {{"drop", true}});
    openHub();
    tapAndWait("Skip");
    tapAndWait("btn_close");
    // The service never heard of the skip and the app has not been restarted, so what it remembers
    // itself must keep the tour away.
    openHub();
    EXPECT_FALSE(sees("Skip"));
}

TEST_F(PWFPopupTest, AGuestLinksFacebookAndFindsFriendsThere) {
    arriveInLobby();
    addAbsentPlayer("Noor", {{"facebookId", "facebook-2"}});
    host.signIn = support::RecordingHost::Answer::Cancel;
    signInFromHub();
    // After a cancelled sign-in the tab still offers the login, and there is nobody to challenge.
    EXPECT_FALSE(sees("Challenge"));
    picture("PWFPopup_facebook");

    host.signIn = support::RecordingHost::Answer::Accept;
    tap("loginFB");
    waitFor("Account Linked");
    tapAndWait("Got it");
    // Linking leads through the lobby again, which closes the hub.
    waitForLobby();
    EXPECT_FALSE(PWFPopup::current());
    EXPECT_TRUE(game().isLoginFacebook());
    EXPECT_FALSE(game().isLoginGuest());
    EXPECT_EQ(service.account()["facebookId"].asString(), "facebook-1");

    // With this flag unset, the next launch shows the notice about migrating, which has to be
    // closed before the hub can be reached.
    service.account({{"isLoginReward", false}});
    launch();
    waitForLobby();
    waitFor("Facebook account needs to be Migrated");
    tapAndWait("btn_close");
    openHub();
    tapAndWait("tab1");
    EXPECT_FALSE(sees("loginFB"));
    // Nobody has befriended Noor; she is listed because her account carries a facebookId.
    EXPECT_TRUE(inRowOf("Noor", "tick"));
}

TEST_F(PWFPopupTest, AFacebookAccountOfAnotherPlayerIsLeftOrSwitchedTo) {
    arriveInLobby();
    // Ravi already owns "facebook-1", the account that the host signs in with, so it cannot simply
    // be linked.
    const std::string owner = addAbsentPlayer("Ravi", {{"facebookId", "facebook-1"}});
    signInFromHub();
    waitFor("Switch Login?");
    tapAndWait("Cancel");
    // Cancelling also signs out of Facebook, so the next tap starts a new sign-in and asks again.
    EXPECT_FALSE(host.isFacebookLoggedIn);

    tap("loginFB");
    waitFor("Switch Login?");
    tap("Continue");
    waitFor<LoginScreen>();
    waitForLobby();
    // The player now has Ravi's account, and the guest's has been left behind.
    EXPECT_EQ(game().playerVO->getStrValueFor("_id"), owner);
}

}  // namespace
}  // namespace Tarlow
