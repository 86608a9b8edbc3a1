/*
 * Runs a random game from a seed: it sets out for one of the starting scenes, then performs one
 * weighted random deed for each event. The mood decides how often a frame follows and how long it
 * is, and a new mood also changes the network and the host. Frames add to ignoredFor and a taken
 * touch clears it; when it grows too long, the run stops its deeds and looks for a control that
 * still answers. The deeds themselves are in Monkey_Hands.cpp and Monkey_World.cpp, and share the
 * dice, so their order of draws is part of what a seed means.
 */
#include "monkey/Monkey.h"

#include <cxxabi.h>

#include "cards/CardRules.h"
#include "cards/lobby/OfflineLobby.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Stage.h"
#include "friends/room/PWFLobby.h"
#include "lobby/OnlineLobby.h"
#include "lobby/Seating.h"
#include "lobby/Stakes.h"
#include "table/GameplayScene.h"
#include "tutorial/NewFTUEGamePlay.h"

namespace Tarlow {
namespace {

// A run of 250 events has two moods, from events 0 and 125; one of 5000 has forty.
constexpr int kEventsPerMood = 125;
constexpr int kEventsPerDrawing = 40;
/// The longest frame that the engine takes whole; time passes cheaply in these.
constexpr float kSlowFrame = 0.25f;
// Counted in seconds of frames, not in events, so a mood with few or short frames takes more
// events to get here.
constexpr float kSuspiciousTime = 15;
constexpr int kPatienceSeconds = 60;
// At a quarter of a second a step, this allows 3600 steps for each phase that is waited for.
constexpr float kLongestFriendsGame = 900;

// The demangled name is allocated with malloc, hence std::free. "Tarlow::OnlineLobby" becomes
// "OnlineLobby"; without a colon, rfind gives npos, and adding 1 wraps to 0, which keeps the whole
// name.
std::string classOf(const Node& node) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string whole = name.get();
    return whole.substr(whole.rfind(':') + 1);
}

}  // namespace

// The dice and the service are both seeded before anything is drawn. An added, removed or
// reordered draw changes what the later events of a known seed do.
void Monkey::run(int seedToPlay, int events) {
    seed = static_cast<std::uint64_t>(seedToPlay);
    dice = Random(~seed);
    service.command({{"do", "seed"}, {"seed", seedToPlay}});
    screen.frame = pick<Size>({{1280, 720}, {1600, 720}, {1200, 900}});
    screen.languageCode = pick({"en", "en", "hi"});
    // With ten starts, seed 14 takes index 4, the table.
    setOut(kStarts[seed % std::size(kStarts)]);

    for (; event < events && !HasFailure(); ++event) {
        // True at event 0 as well, so the first deed already has a mood. The empty one has a frame
        // time of 0, in which no time would pass.
        if (event % kEventsPerMood == 0) changeMood();
        act();
        if (chance(mood.framePercent)) frame(mood.frameTime);
        if (event % kEventsPerDrawing == 0) runningEngine().draw();
        if (ignoredFor > kSuspiciousTime) expectInputWithinAMinute();
    }
    std::cout << "events " << event << std::endl;
}

void Monkey::setOut(SceneId start) {
    const auto arriveIn = [this](SceneId id) {
        waitUntil([id] { return scenes().currentSceneId == id; }, 30, "scene " + std::to_string(id));
    };
    // These starts need no account. createPlayers is skipped, and companion and otherDevice stay
    // null for the whole run, which the deeds that use them have to allow for.
    if (start == SCENE_ID_LOGIN || start == SCENE_ID_OFFLINE_LOBBY) {
        launch();
        waitFor("Accept");
        tap("Accept");
        arriveIn(SCENE_ID_LOGIN);
        if (start == SCENE_ID_OFFLINE_LOBBY) goTo<OfflineLobby>();
        return;
    }

    // The login has to be remembered before the launch that is to use it.
    createPlayers();
    launch();
    // Leaves without waiting, so that the first events fall into the loading.
    if (start == SCENE_ID_SPLASH) return;
    waitForLobby();
    const auto [mode, rounds] = pick<std::pair<ZServer::GameMode, int>>(
        {{GAME_MODE_QUICK, kQuickRounds}, {GAME_MODE_QUICK, kQuickRounds}, {GAME_MODE_CLASSIC, kClassicRounds}});
    switch (start) {
        case SCENE_ID_ONLINE_LOBBY: goTo<OnlineLobby>(mode, rounds); break;
        case SCENE_ID_PWF_LOBBY: goTo<PWFLobby>(rounds, false); break;
        case SCENE_ID_OFFLINE_GAMEPLAY: startComputerGame(*game().playerVO); break;
        case SCENE_ID_FTUE_GAMEPLAY: NewFTUEGamePlay::start(true); break;
        case SCENE_ID_GAMEPLAY:
            // Seed 4 gives 4 / 10 % 3 = 0 and the public table; 14 and 24 give 1 and 2 and the
            // friends' game; 34 is public again.
            if (seed / std::size(kStarts) % 3 != 0) {
                returnToFriendsLastTrick();
                break;
            }
            seatPlayerAlone();
            goTo<GameplayScene>(mode, "", 0, rounds, "");
            break;
        case SCENE_ID_PWF_MATCH_MAKING:
            // The lobby offers the way back into a room that its player is in.
            stop();
            otherDevice->connect();
            otherDevice->emit(EMIT_CREATE_ROOM, {{"lobbyId", 0}, {"rounds", rounds}});
            launch();
            waitFor("Resume");
            tap("Resume");
            break;
        default: break;
    }
    arriveIn(start);
}

/// The player's friends' game, started on the other device with auto play, is on its last trick. The player came with
/// only the stake and holds the lowest cards, so that the game ends short of coins for the next one.
void Monkey::returnToFriendsLastTrick() {
    // Read while the game still runs, since the next line stops it.
    const int stake = game().getReqCoinsForLobby(0);
    stop();
    service.command({{"do", "account"}, {"patch", ValueMap{{"coins", stake}}}});
    otherDevice->connect();
    const Value code =
        otherDevice->emit(EMIT_CREATE_ROOM, {{"lobbyId", 0}, {"rounds", kQuickRounds}})["data"]["privateCode"];
    companion->emit(EMIT_JOIN_ROOM, {{"privateCode", code}});
    otherDevice->emit(EMIT_START_GAME);
    // Moves the clock and the service on without the engine, as the game is stopped, and asks for
    // the table before each step. Reaching the limit records a failure but does not throw; the
    // steps after it still run, and the loop in run() then ends at HasFailure.
    const auto playUntil = [this](const std::function<bool(const Value&)>& isReached, const char* what) {
        for (float waited = 0; waited < kLongestFriendsGame; waited += kSlowFrame) {
            if (isReached(service.command({{"do", "table"}}))) return;
            clock.advance(kSlowFrame);
            service.beforeFrame();
        }
        ADD_FAILURE() << "the friends' game never reached " << what;
    };
    playUntil([](const Value& table) { return table["phase"].asString() == "staked"; }, "its stakes");

    // The twos to the fives of hearts, clubs and diamonds, and the six of hearts, lose every trick. The rest is
    // shuffled.
    ValueVector weakHand;
    std::vector<int> others;
    for (int card = 0; card < kDeckSize; ++card) {
        // Five hearts and four cards each of clubs and diamonds make thirteen, one full hand. The
        // loop that deals the others steps by whole hands and must land exactly on their end, so a
        // change here has to keep that number.
        const bool isWeak = !isTrump(card) && rankOf(card) <= kTwo + (houseOf(card) == kHearts ? 4 : 3);
        if (isWeak)
            weakHand.emplace_back(card);
        else
            others.push_back(card);
    }
    // Shuffled with the dice, so that a seed gives the same hands again.
    for (int last = static_cast<int>(others.size()) - 1; last > 0; --last) {
        std::swap(others[last], others[dice.between(0, last)]);
    }
    ValueVector hands;
    for (auto dealt = others.begin(); dealt != others.end(); dealt += kHandSize) {
        hands.emplace_back(ValueVector(dealt, dealt + kHandSize));
    }
    const int playersSeat = service.command({{"do", "table"}})["seat"].asInt();
    // The hands lie in seat order: for seat 2, the weak hand goes in after the first two others
    // and before the third.
    hands.emplace(hands.begin() + playersSeat, weakHand);
    service.command({{"do", "stackDeal"}, {"hands", hands}});

    otherDevice->emit(EMIT_AUTO_TURN, {{"flag", true}});
    companion->emit(EMIT_AUTO_TURN, {{"flag", true}});
    // One card left in the player's hand means that the last trick is still to be played.
    playUntil(
        [playersSeat](const Value& table) {
            return table["phase"].asString() == "playing" &&
                   table["round"]["hands"].at(playersSeat).asVector().size() == 1;
        },
        "its last trick");
    // The other device belongs to the same account, so it leaves before the game itself connects.
    otherDevice->disconnect();
    launch();
    waitFor("Resume");
    tap("Resume");
}

void Monkey::createPlayers() {
    const Value account = rememberLogin({{"coins", pick({600, 5000, 900'000})}, {"cash", pick({0, 20, 5000})}});
    // A second connection of the same account, left disconnected until a start or a deed needs it.
    otherDevice = &connectPeer(account);
    otherDevice->disconnect();
    companion = &addPeer("Mira", {{"coins", 90'000'000}});
    if (chance(80)) service.command({{"do", "befriend"}, {"friendId", companion->id()}});
}

void Monkey::changeMood() {
    // "playing" is listed twice to double its chance, to two in five. In the frantic mood about
    // two events in three get no frame, so several deeds meet the same screen.
    static constexpr Mood kMoods[] = {
        {"frantic", 35, kFrameTime, false}, {"brisk", 70, 0.1f, false},         {"calm", 100, kSlowFrame, false},
        {"playing", 100, kSlowFrame, true}, {"playing", 100, kSlowFrame, true},
    };
    mood = pick(kMoods);
    say(std::string("is ") + mood.name);
    changeNetwork();
    changeHost();
    if (chance(25)) changeFortune();
    // Loading costs as much as hundreds of events, so the monkey also plays on after it has asked to quit.
    if (chance(4)) restart();
}

void Monkey::act() {
    struct Deed {
        int weight;
        void (Monkey::*perform)();
    };
    // The weights add up to 1005, not 1000. They are shares of whatever the total is, so a deed
    // can be added without adjusting the others.
    static constexpr Deed kDeeds[] = {
        {600, &Monkey::tapControl},     {90, &Monkey::tapAnywhere},  {80, &Monkey::dragControl},
        {30, &Monkey::holdControl},     {20, &Monkey::spinWheel},    {40, &Monkey::pressBack},
        {40, &Monkey::pressAnyKey},     {50, &Monkey::typeAnything}, {15, &Monkey::rotate},
        {7, &Monkey::leaveAndReturn},   {25, &Monkey::letFriendAct}, {2, &Monkey::cutSocket},
        {1, &Monkey::connectElsewhere}, {5, &Monkey::doze},
    };
    const int scene = scenes().currentSceneId;
    const bool isAtTable =
        scene == SCENE_ID_GAMEPLAY || scene == SCENE_ID_OFFLINE_GAMEPLAY || scene == SCENE_ID_FTUE_GAMEPLAY;
    // One event in twenty still goes to the list below, even while playing.
    if (mood.isPlaying && isAtTable && chance(95)) return playAtTable();

    int total = 0;
    for (const Deed& deed : kDeeds) total += deed.weight;
    int roll = dice.between(1, total);
    for (const Deed& deed : kDeeds) {
        // Takes each weight off the roll until nothing is left: 650 less 600 is 50, less 90 is
        // below zero, which gives tapAnywhere. The roll never exceeds the total, so some deed is
        // found.
        if ((roll -= deed.weight) <= 0) return (this->*deed.perform)();
    }
}

void Monkey::frame(float seconds) {
    // The clock and the world move on first, so that the engine's step meets the new time and what
    // has arrived by then.
    clock.advance(seconds);
    beforeFrame();
    runningEngine().step(seconds);
    ignoredFor += seconds;
    noteScreens();
}

void Monkey::noteScreens() {
    std::string now = classOf(*scenes().getCurrentScene());
    if (seenScreens.insert(now).second) std::cout << "reached " << now << '\n';
    for (const ZLayer::ZPopup* popup : popups().getPopupStack()) {
        const std::string name = classOf(*popup);
        if (seenScreens.insert(name).second) std::cout << "reached " << name << '\n';
        now += " > " + name;
    }
    if (isLoaderShown()) now += " (busy)";
    // Stores the new trail and compares the old one, so a line is printed only when the scene, its
    // popups or the loader changed.
    if (std::exchange(screens, now) != now) say("sees " + now);
}

/// Leaves the game alone, and tries every control once a second.
void Monkey::expectInputWithinAMinute() {
    say("waits for a control");
    for (int second = 0; second < kPatienceSeconds; ++second) {
        const std::vector<Node*> found = controls();
        // Holds references, because a touch may remove controls that are still to be tried.
        for (const RefPtr<Node>& control : std::vector<RefPtr<Node>>(found.begin(), found.end())) {
            const bool isTaken = touch(control, control->getWorldBounds().centre());
            // Cancelled, not ended, so that the trial does not press the control. A taken touch
            // has also set ignoredFor back to 0, and the run goes on.
            input().cancelTouch();
            if (isTaken) return;
        }
        for (float passed = 0; passed < 1; passed += kSlowFrame) frame(kSlowFrame);
    }
    picture("Monkey_Stuck");
    ADD_FAILURE() << screens << " took no input for a minute";
}

// Flushed, since the next thing may be a crash.
void Monkey::say(const std::string& deed) const { std::cout << event << ' ' << deed << std::endl; }

}  // namespace Tarlow
