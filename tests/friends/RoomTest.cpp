/*
 * Takes the player through a room from creating or joining it to the game, the rematch, leaving
 * and lost connections. The player acts on the screen while peers send their events to the
 * service, and coins are compared between the app and the accounts. Ownership shapes each journey:
 * an owner gets the code from createQuickRoom and has the Start button, while a guest enters a
 * peer's code through joinByCode and waits.
 */
#include "core/data/PlayerRecord.h"
#include "core/screen/Texts.h"
#include "engine/scene/Progress.h"
#include "friends/FriendsRoom.h"
#include "friends/room/PWFLobby.h"
#include "table/RoundOverPopup.h"

namespace Tarlow {
namespace {

using support::Peer;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Event = support::RecordingHost::Event;

constexpr const char* kSearchSound = "sounds/match_making_sfx.mp3";

class RoomTest : public FriendsRoom {
protected:
    void openHub() {
        tap("pwf");
        waitFor("Create");
        wait(0.3f);
    }

    // Passes through the hub and the stakes, and returns the code that peers need to join.
    std::string createQuickRoom() {
        openHub();
        tap("Create");
        arriveIn<PWFLobby>();
        tapAt(find("Quickplay Online")->getPosition());
        picture("PWFLobby");
        tap("lobby1");
        arriveIn<PWFMatchMaking>();
        return shownCode();
    }

    void joinByCode(const std::string& code) {
        openHub();
        typeInto("code", code);
        tap("Join");
        arriveIn<PWFMatchMaking>();
    }

    // Works only once the connection is lost, since it waits for the notice first. The two seconds
    // at the end let the room catch up before a test looks at it.
    void reconnect() {
        waitFor("No Connection");
        tap("Connect");
        wait(2);
    }

    int coinsOnService(const std::string& user) { return service.account({}, user)["coins"].asInt(); }

    /// In a started room with Mira: she plays by herself and asks for a rematch at the result.
    void playUntilARematchIsOffered(Peer& mira) {
        // Mira's turns are played for her, so the test has to drive the player's side alone.
        mira.emit(EMIT_AUTO_TURN, {{"flag", true}});
        playUntilPhase("over");
        waitFor("Play Again");
        mira.emit(EMIT_REMATCH_GAME, {{"flag", 1}});
        wait(0.5f);
    }
};

TEST_F(RoomTest, TheOwnerInvitesStartsPlaysAndComesBackForARematch) {
    const std::string code = createQuickRoom();
    EXPECT_TRUE(sees("Asha") && sees("1 Round") && sees("500") && sees("1000"));
    // An owner who is alone cannot start.
    EXPECT_FALSE(dynamic_cast<Button*>(find("start"))->isEnabled());
    tap("whatsapp");
    ASSERT_EQ(host.shares.size(), 1);
    EXPECT_EQ(host.shares[0].type, SHARE_TYPE_WHATSAPP);
    EXPECT_THAT(host.shares[0].content["msg"].asString(), HasSubstr("\"" + code + "\""));

    Peer& mira = addPlayer("Mira");
    join(mira, code);
    waitFor("Mira");
    picture("PWFMatchMaking");
    tap("Start");
    wait(0.45f);
    EXPECT_TRUE(sees("Please Wait"));
    // Once the search has begun there is no way back out of the room.
    EXPECT_FALSE(sees("btn_back"));
    EXPECT_THAT(sounds.looping(), ElementsAre(kSearchSound));
    picture("PWFMatchMaking_searching");

    waitFor("flyingCoin");
    wait(0.8f);
    picture("PWFMatchMaking_starting");
    playUntilPhase("dealing");
    ASSERT_TRUE(table());
    EXPECT_THAT(sounds.looping(), Not(Contains(kSearchSound)));
    // Exactly one such event: reporting the start twice would fail here.
    EXPECT_THAT(host.events, Contains(Event{"pwf_mode_status", "pwf_quick_1_start", "pwf_mode_status"}).Times(1));
    // The stake is taken once from each side: 5000 - 500 = 4500 in the app, in the player's
    // account and in Mira's.
    EXPECT_THAT((std::vector{coins(), coinsOnService(myId), coinsOnService(mira.id())}),
                testing::Each(kPurse - kStake));

    playUntilARematchIsOffered(mira);
    picture("RoundOverPopup_rematch");
    tap("Play Again");
    arriveIn<PWFMatchMaking>();
    EXPECT_EQ(shownCode(), code);
    EXPECT_TRUE(sees("Mira"));

    // Read afresh, because the result of the first game has changed the purse.
    const int purse = coinsOnService(myId);
    tap("Start");
    arriveIn<GameplayScene>();
    EXPECT_EQ(coins(), purse - kStake);
    EXPECT_EQ(coinsOnService(myId), purse - kStake);
}

TEST_F(RoomTest, TheInvitationNamesTheModeInThePlayersLanguage) {
    createQuickRoom();
    // The language changes after the room is built, so the message must be put together when the
    // button is tapped.
    game().setIntegerForKey("curLangId", 1);
    tap("whatsapp");
    ASSERT_EQ(host.shares.size(), 1);
    EXPECT_THAT(host.shares[0].content["msg"].asString(), HasSubstr("\"क्लासिक\""));
}

TEST_F(RoomTest, WhoLeavesTheRoomAfterARematchSeesTheExperienceOfTheGame) {
    const std::string code = createQuickRoom();
    Peer& mira = addPlayer("Mira");
    join(mira, code);
    waitFor("Mira");
    tap("Start");
    playUntilARematchIsOffered(mira);
    tap("Play Again");
    arriveIn<PWFMatchMaking>();

    tap("btn_back");
    tap("Leave");
    arriveIn<MainLobby>();
    // The service knows what the game earned. The lobby must show the same, in the player's data
    // and on the bar.
    const int xp = service.account()["xp"].asInt();
    ASSERT_GT(xp, 0);
    EXPECT_EQ(game().playerVO->getIntValueFor(PlayerDetailVO::kXp), xp);
    EXPECT_EQ(dynamic_cast<Progress*>(find("progressBar"))->getPercentage(), levelPercent(*game().playerVO));
}

TEST_F(RoomTest, AFullRoomStartsByItself) {
    const std::string code = createQuickRoom();
    // Three guests and the owner make four, and the game begins although nobody taps "Start".
    for (const char* name : {"Mira", "Ravi", "Tara"}) join(addPlayer(name), code);
    playUntil([this] { return cardsInHand().size() == 13; });
    EXPECT_FALSE(isLoaderShown());
    EXPECT_EQ(coins(), kPurse - kStake);
    EXPECT_EQ(coinsOnService(myId), kPurse - kStake);
}

TEST_F(RoomTest, AnOwnerIsNotTrappedByALongAbsenceOrALostAnswer) {
    createQuickRoom();
    // Seventy seconds in the background are enough to lose the connection.
    runningEngine().setInBackground(true);
    jump(70);
    runningEngine().setInBackground(false);
    reconnect();

    service.fault(EMIT_LEAVE_ROOM, {{"drop", true}});
    tap("btn_back");
    tap("Leave");
    wait(15);
    // The lost answer is awaited for more than 15 seconds and given up before 21. The question is
    // still open then, so "Leave" can be tapped again directly.
    EXPECT_TRUE(isLoaderShown());
    wait(6);
    EXPECT_THAT(host.toasts, Contains("No internet connection!"));
    tap("Leave");
    arriveIn<MainLobby>();
}

TEST_F(RoomTest, OwnershipPassesOnAsOwnersLeave) {
    Peer& mira = addPlayer("Mira");
    Peer& ravi = addPlayer("Ravindranath Rao");
    const std::string code = createRoom(mira);
    join(ravi, code);
    joinByCode(code);
    // The name is cut after 14 characters, as in the hub.
    EXPECT_TRUE(sees("Ravindranath R...") && sees("toastMsg"));
    EXPECT_FALSE(sees("Start"));
    picture("PWFMatchMaking_guest");

    // Mira owns the room, then Ravi, then the player. The first change is a notice about somebody
    // else; the second opens a popup and brings the Start button.
    mira.emit(EMIT_LEAVE_ROOM);
    waitFor(filledText("%s has left the room, %s is now the admin. He will decide when to start the game.",
                       {"Mira", "Ravindranath Rao"}));
    ravi.emit(EMIT_LEAVE_ROOM);
    wait(0.5f);
    picture("PWFAdminChange");
    EXPECT_TRUE(sees(
        filledText("%s has left the room, you are now the admin. As an Admin, you can decide when to start the game.",
                   {"Ravindranath Rao"})));
    tap("Okay");
    EXPECT_FALSE(sees("ADMIN TRANSFER"));
    EXPECT_TRUE(sees("Start"));
}

TEST_F(RoomTest, LeavingIsAskedAboutAndMayBeRefused) {
    Peer& mira = addPlayer("Mira");
    joinByCode(createRoom(mira));
    press(Key::Back);
    wait(0.3f);
    picture("PWFRoomExit");
    // The first Back asks the question, and the second closes it without leaving.
    press(Key::Back);
    EXPECT_FALSE(sees("LEAVE ROOM"));

    // A refusal closes the question and the loader but keeps the player in the room; the second
    // attempt gets through.
    service.fault(EMIT_LEAVE_ROOM, {{"status", 400}});
    tap("btn_back");
    tap("Leave");
    wait(0.2f);
    EXPECT_FALSE(sees("LEAVE ROOM") || isLoaderShown());

    tap("btn_back");
    tap("Leave");
    arriveIn<MainLobby>();
    EXPECT_EQ(mira.last(ZServer::SOCKET_EVENT_FRIEND_LEAVE)["players"].asVector().size(), 1);
}

TEST_F(RoomTest, TheOwnersStartClosesAGuestsQuestionAndSeatsThem) {
    Peer& mira = addPlayer("Mira");
    joinByCode(createRoom(mira));
    tap("btn_back");
    waitFor("LEAVE ROOM");
    mira.emit(EMIT_START_GAME);
    wait(0.2f);
    // Back is pressed while the game is starting, and must not bring the question up again.
    press(Key::Back);
    wait(0.2f);
    EXPECT_FALSE(sees("LEAVE ROOM"));
    arriveIn<GameplayScene>();
    EXPECT_EQ(coins(), kPurse - kStake);
}

TEST_F(RoomTest, AnIdleRoomIsDeletedEvenUnderAnOpenQuestion) {
    createQuickRoom();
    tap("btn_back");
    // Ten minutes pass with the question open, and the notice must still appear. Back then leads
    // to the lobby, for there is no room to return to.
    jump(600);
    waitFor("ROOM DESTROYED");
    wait(0.3f);
    picture("PWFRoomDel");
    press(Key::Back);
    arriveIn<MainLobby>();
}

TEST_F(RoomTest, AfterALostConnectionTheRoomCatchesUpOrIsLeft) {
    Peer& mira = addPlayer("Mira");
    const std::string code = createRoom(mira);
    joinByCode(code);
    service.cut();
    // Ravi joins while the player is cut off, so no event tells of him; the room has to be fetched
    // anew after reconnecting.
    join(addPlayer("Ravi"), code);
    reconnect();
    EXPECT_TRUE(sees("Ravi"));
    EXPECT_FALSE(isLoaderShown());

    service.cut();
    // After 100 seconds away the place in the room is gone, and the player ends up in the lobby.
    jump(100);
    reconnect();
    EXPECT_TRUE(currentSceneAs<MainLobby>());
}

TEST_F(RoomTest, ARoomLeftAfterItsSearchBeganGivesTheLobbyItsMusicBack) {
    const std::string code = createQuickRoom();
    join(addPlayer("Mira"), code);
    waitFor("Mira");
    wait(1);
    tap("Start");
    wait(0.5f);
    EXPECT_THAT(sounds.looping(), ElementsAre(kSearchSound));

    // The connection is lost while the search sound is looping, and nothing but the lobby's music
    // may loop afterwards.
    service.cut();
    jump(100);
    reconnect();
    ASSERT_TRUE(currentSceneAs<MainLobby>());
    EXPECT_THAT(sounds.looping(), ElementsAre("sounds/home_bgm.mp3"));
}

TEST_F(RoomTest, AGameThatBeganWithoutThePlayerCanBeRejoined) {
    Peer& mira = addPlayer("Mira");
    joinByCode(createRoom(mira));
    service.cut();
    mira.emit(EMIT_START_GAME);
    // The start is missed while offline, so the player is offered a way back into the running
    // game.
    wait(5);
    reconnect();
    EXPECT_TRUE(popups().getPopupWithId(POPUP_ID_REJOIN));
}

TEST_F(RoomTest, ARestartedGameReturnsToItsRoom) {
    const std::string code = createQuickRoom();
    launch();
    arriveIn<MainLobby>();
    tap("resume");
    arriveIn<PWFMatchMaking>();
    EXPECT_EQ(shownCode(), code);
}

TEST_F(RoomTest, AStartBeforeTheLayoutWaitsAndOddListsDoNoHarm) {
    // Six players for a room that shows four.
    const ValueVector crowd(6, ValueMap{{"_id", "stranger"}, {"name", "Ravi"}});
    goTo<PWFMatchMaking>(RoomDetails{.lobbyId = kLobby, .rounds = 1, .players = crowd});
    // These calls go straight to the listeners, before the scene has settled. Here "players" is a
    // number instead of a list.
    sockets().friendJoinListener(R"({"players": 7})");
    sockets().ownerStartGameListener("{}");
    // The start arrives twice, yet the stake may be taken only once: 5000 - 500 = 4500.
    for (int times = 0; times < 2; ++times) sockets().startGameListener(R"({"players": [{}, {}]})");
    waitFor("flyingCoin");
    EXPECT_EQ(std::ranges::count(shownTexts(), "Ravi"), 4);
    EXPECT_EQ(coins(), kPurse - kStake);
}

}  // namespace
}  // namespace Tarlow
