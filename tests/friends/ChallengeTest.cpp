/*
 * Plays challenges between friends from end to end, with the user in the lobby, in a room, at a
 * table or in the search for one. Peers act as other players: they create rooms and send
 * challenges through the service, and the test reads back the last reply they received. Accepting
 * leads to the challenger's room, but at a table the user must leave first, and the coins on both
 * sides show what that cost.
 */
#include "friends/FriendsRoom.h"
#include "friends/banners/PWFNotification.h"
#include "friends/room/PWFLobby.h"

namespace Tarlow {
namespace {

using support::Peer;
using ZServer::SOCKET_EVENT_CHALLENGE_REQUEST;

class ChallengeTest : public FriendsRoom {
protected:
    /// Returns when the banner stands.
    void challengeFrom(Peer& sender) {
        // Gives an earlier banner or change of scene time to finish before the next challenge is
        // sent.
        wait(0.5f);
        sender.emit(EMIT_CHALLENGE_ACK, {{"friendId", myId}, {"flag", CHALLENGE_FLAG_REQUEST}});
        waitFor("Challenged you");
        // The text can be found while the banner is still sliding; taps are sent once it has come
        // to rest.
        wait(0.5f);
    }

    static int lastReplyTo(const Peer& sender) { return sender.last(SOCKET_EVENT_CHALLENGE_REQUEST)["flag"].asInt(); }

    void acceptDuringTheSearch(bool afterTheRing);

    void playAtAPublicTable() {
        sitDown();
        playUntilUsersTurn();
    }
};

TEST_F(ChallengeTest, InTheLobbyItIsPutOffDeclinedAndAccepted) {
    Peer& mira = addFriend("Mira");
    createRoom(mira);
    challengeFrom(mira);
    picture("MainLobby_challenged");
    tap("Wait");
    // The reply needs a moment to travel through the service to the peer.
    wait(0.1f);
    EXPECT_EQ(lastReplyTo(mira), CHALLENGE_FLAG_WAIT);

    const std::string code = createRoom(mira);
    challengeFrom(mira);
    tap("Decline");
    wait(0.1f);
    EXPECT_EQ(lastReplyTo(mira), CHALLENGE_FLAG_DECLINE);

    // No new room is made after the decline, so the code from above still holds.
    challengeFrom(mira);
    tap("Accept");
    arriveIn<PWFMatchMaking>();
    EXPECT_EQ(shownCode(), code);
    EXPECT_TRUE(sees("Mira") && sees("Asha"));
}

TEST_F(ChallengeTest, ARoomThatIsGoneOrOfAnotherVersionIsExplained) {
    Peer& mira = addFriend("Mira");
    createRoom(mira);
    challengeFrom(mira);
    // The room is closed after the banner is up, so the user accepts a challenge whose room no
    // longer exists.
    mira.emit(EMIT_LEAVE_ROOM);
    tap("Accept");
    waitFor("Can't join since room does not exist!");

    // The user's version is set far below the friend's, which makes the service refuse the join.
    service.account({{"buildVersion", "1.0.0"}});
    service.account({{"buildVersion", "99.0.0"}}, mira.id());
    createRoom(mira);
    challengeFrom(mira);
    tap("Accept");
    waitFor("Version Mismatch");
    wait(0.5f);
    tap("Decline");
    wait(0.1f);
    EXPECT_EQ(lastReplyTo(mira), CHALLENGE_FLAG_DECLINE);
}

TEST_F(ChallengeTest, AFriendWhoComesOnlineIsChallengedAndTheRoomShowsTheirReplies) {
    Peer& mira = addFriend("Mira");
    mira.disconnect();
    // Going offline and back is what makes the service announce the friend, and with it the offer
    // to challenge.
    mira.connect();
    waitFor("Challenge now?");
    wait(0.5f);
    tap("Challenge");
    arriveIn<PWFLobby>();
    tap("lobby1");
    arriveIn<PWFMatchMaking>();
    EXPECT_TRUE(sees("Challenge Request Sent"));
    picture("PWFMatchMaking_challenge");
    tap("btn_close");

    const Value challenge = mira.last(SOCKET_EVENT_CHALLENGE_REQUEST);
    EXPECT_EQ(challenge["table"]["privateCode"].asString(), shownCode());
    EXPECT_EQ(challenge["table"]["rounds"].asInt(), 5);
    mira.emit(EMIT_CHALLENGE_ACK, {{"challengeId", challenge["challenge"]["_id"]}, {"flag", CHALLENGE_FLAG_WAIT}});
    waitFor("Asked you to wait for some time");

    // Outlasts the notice of the friend's wish to wait, which stands for 3 seconds, so the check
    // below cannot mistake it for a new banner.
    wait(4);
    createRoom(mira);
    mira.emit(EMIT_CHALLENGE_ACK, {{"friendId", myId}, {"flag", CHALLENGE_FLAG_REQUEST}});
    wait(1);
    // Someone already waiting in a room of their own is not shown a challenge.
    EXPECT_FALSE(find<PWFNotification>() || sees("Challenge Request Sent"));
}

TEST_F(ChallengeTest, AtATableAcceptingAsksFirstAndCostsTheStake) {
    playAtAPublicTable();
    Peer& mira = addFriend("Mira");
    createRoom(mira);
    challengeFrom(mira);
    picture("GameplayScene_challenged");
    tap("Decline");
    wait(0.1f);
    EXPECT_EQ(lastReplyTo(mira), CHALLENGE_FLAG_DECLINE);

    challengeFrom(mira);
    tap("Accept");
    // The question before leaving names the stake; nothing is paid until "Leave" is tapped.
    waitFor("-100");
    wait(0.5f);
    picture("ChallengeGameExit");
    tap("Resume");
    EXPECT_TRUE(table());

    const std::string code = createRoom(mira);
    challengeFrom(mira);
    tap("Accept");
    waitFor("-100");
    wait(0.5f);
    tap("Leave");
    arriveIn<PWFMatchMaking>();
    EXPECT_EQ(shownCode(), code);
    EXPECT_EQ(coins(), kPurse - 100);
    // The service must agree with the client, or the coins would jump at the next update.
    EXPECT_EQ(service.account()["coins"].asInt(), kPurse - 100);
}

TEST_F(ChallengeTest, AfterTheLastRoundAcceptingAsksNothingAndGivesNothingUp) {
    Peer& mira = addFriend("Mira");
    const std::string code = createRoom(mira);
    sitDown();
    playUntilPhase("over");
    waitFor("Home");
    challengeFrom(mira);
    tap("Accept");
    EXPECT_FALSE(sees("LEAVE GAME?"));
    arriveIn<PWFMatchMaking>();
    EXPECT_EQ(shownCode(), code);
    EXPECT_EQ(game().getIntegerForKey("GamePlayExitType"), EXIT_TYPE_ENDED_QUICK);
    // After the last round the stake has been settled, so going to the room is not logged as
    // leaving a running game.
    EXPECT_EQ(host.logged("quick_mode_status", "quick_0_exit"), 0);
}

/// Before the search asks for a seat, leaving it costs nothing, and the challenge leads to its room.
void ChallengeTest::acceptDuringTheSearch(bool afterTheRing) {
    Peer& mira = addFriend("Mira");
    const std::string code = createRoom(mira);
    sitDown();
    challengeFrom(mira);
    tap("Accept");
    wait(0.5f);
    // The button to go back is there while the search may still be left; this makes sure the test
    // begins in that phase.
    ASSERT_TRUE(sees("btn_back"));
    if (afterTheRing) {
        waitUntil([this] { return !sees("btn_back"); }, 5, "the end of the ring");
        // On a slow line the time for the seat comes before the answer.
        service.fault(EMIT_LEAVE_GAME, {{"delay", 1000}});
    }
    tap("Leave");
    arriveIn<PWFMatchMaking>();
    EXPECT_EQ(shownCode(), code);
    EXPECT_TRUE(sees("Mira") && sees("Asha"));
    // No seat may ever have been asked for, or the stake could be taken for a table the user never
    // saw.
    EXPECT_THAT(service.heard(EMIT_TABLE_INIT), testing::IsEmpty());
    EXPECT_FALSE(isSeatedOnService());
    // Long enough for a seat request still pending to show itself in the coins.
    wait(20);
    EXPECT_EQ(service.account()["coins"].asInt(), kPurse);
}

TEST_F(ChallengeTest, AcceptedWhileTheSearchMayStillBeLeftItLeadsToTheRoom) { acceptDuringTheSearch(false); }

TEST_F(ChallengeTest, AcceptedBeforeTheSearchHasAskedForASeatItLeadsToTheRoom) { acceptDuringTheSearch(true); }

TEST_F(ChallengeTest, ALeaveForItThatIsRefusedLeavesALaterExitForTheLobby) {
    playAtAPublicTable();
    Peer& mira = addFriend("Mira");
    createRoom(mira);
    challengeFrom(mira);
    tap("Accept");
    wait(0.5f);
    // The service refuses the leave, so the user stays at the table and the plan to follow the
    // challenge has to be forgotten.
    service.fault(EMIT_LEAVE_GAME, {{"status", 400}});
    tap("Leave");
    wait(0.3f);
    ASSERT_TRUE(table() && !isLoaderShown());
    tap("Resume");
    wait(0.3f);

    press(Key::Back);
    wait(0.4f);
    tap("Exit");
    arriveIn<MainLobby>();
    // The single entry is Mira's own challenge: an acceptance is not sent before the table has
    // been left.
    EXPECT_THAT(service.heard(EMIT_CHALLENGE_ACK), testing::SizeIs(1));
}

TEST_F(ChallengeTest, WhoLeavesATableForARoomThatHasFilledUpGoesHome) {
    playAtAPublicTable();
    Peer& mira = addFriend("Mira");
    const std::string code = createRoom(mira);
    challengeFrom(mira);
    // With Mira these three fill the room after the challenge was sent, so the join fails once the
    // table is already given up.
    for (const char* name : {"Ravi", "Tara", "Dev"}) join(addPlayer(name), code);
    tap("Accept");
    wait(0.5f);
    tap("Leave");
    arriveIn<MainLobby>();
}

TEST_F(ChallengeTest, AtATableTooFewCoinsOnlyShowANotice) {
    playAtAPublicTable();
    Peer& mira = addFriend("Mira");
    // Creates the room directly to choose lobby 3, whose stake is more than the user has.
    mira.emit(EMIT_CREATE_ROOM, {{"lobbyId", 3}, {"rounds", 5}});
    challengeFrom(mira);
    tap("Accept");
    waitFor("Not enough Coins");
    // The coins are checked before the question about leaving, so no popup opens and the game goes
    // on.
    EXPECT_EQ(popups().getTopPopup(), nullptr);
    EXPECT_THAT(service.heard(EMIT_CHALLENGE_ACK), testing::SizeIs(1));
}

}  // namespace
}  // namespace Tarlow
