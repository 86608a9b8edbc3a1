#pragma once

#include <set>

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "support/LobbyTest.h"

namespace Tarlow {

/// Plays the game at random, in a world that misbehaves at random. It prints all that it does, and a seed always does
/// the same.
class Monkey : public support::LobbyTest {
public:
    /// Seeds that follow each other set out from each of these in turn. In two rounds of them out of three, the table
    /// is a friends' game on its last trick instead of a public one.
    static constexpr SceneId kStarts[] = {
        SCENE_ID_SPLASH,           SCENE_ID_LOGIN,         SCENE_ID_MAIN_LOBBY,       SCENE_ID_ONLINE_LOBBY,
        SCENE_ID_GAMEPLAY,         SCENE_ID_PWF_LOBBY,     SCENE_ID_PWF_MATCH_MAKING, SCENE_ID_OFFLINE_LOBBY,
        SCENE_ID_OFFLINE_GAMEPLAY, SCENE_ID_FTUE_GAMEPLAY,
    };

protected:
    /// Stops at the first failure.
    void run(int seedToPlay, int events);

private:
    /// How the monkey behaves for a stretch of events.
    struct Mood {
        const char* name;
        /// Of a hundred events, so many are followed by a frame.
        int framePercent;
        float frameTime;
        /// At a table it only bids and plays, so that games come to their end.
        bool isPlaying;
    };

    // Monkey.cpp: the run.
    void setOut(SceneId start);
    void returnToFriendsLastTrick();
    void createPlayers();
    void changeMood();
    void act();
    void frame(float seconds);
    void noteScreens();
    void expectInputWithinAMinute();
    void say(const std::string& deed) const;

    // Monkey_Hands.cpp: what a player does.
    std::vector<Node*> controls() const;
    bool touch(Node* control, Vec2 point);
    void tapControl();
    void tapAnywhere();
    void dragControl();
    void holdControl();
    void playAtTable();
    void spinWheel();
    void pressBack();
    void pressAnyKey();
    void typeAnything();
    void leaveAndReturn();
    void doze();
    void rotate();
    void restart();
    Vec2 pointOn(const Node& node);

    // Monkey_World.cpp: what happens to a player.
    void changeNetwork();
    void cutSocket();
    void connectElsewhere();
    void changeHost();
    void changeFortune();
    void letFriendAct();

    bool chance(int percent) { return dice.between(1, 100) <= percent; }
    template <class List>
    auto pick(const List& list) {
        return std::data(list)[dice.between(0, static_cast<int>(std::size(list)) - 1)];
    }
    template <class T>
    T pick(std::initializer_list<T> list) {
        return pick<std::initializer_list<T>>(list);
    }

    engine::Random dice{0};
    Mood mood{};
    int event = 0;
    /// Seconds on the screen since a control last took a touch.
    float ignoredFor = 0;
    std::set<std::string> seenScreens;
    /// The scene and its popups, as last printed.
    std::string screens;
    /// Another player, or null when the run began without an account.
    support::Peer* companion = nullptr;
    /// The player on a second device; null likewise.
    support::Peer* otherDevice = nullptr;
    /// The code of the room that the companion made last, which the player may type.
    std::string friendsRoomCode;
};

}  // namespace Tarlow
