/*
 * Changes the world around the player: faults of the service, answers of the host, the fortune of
 * the account and the acts of a friend. The network and the host change with each mood and the
 * fortune with some of them, while the rest are deeds drawn like a tap. In a run without an
 * account companion is null, so what needs an account or a friend does nothing there, or taps
 * instead.
 */
#include "engine/io/Json.h"
#include "friends/FriendTypes.h"
#include "monkey/Monkey.h"

namespace Tarlow {
namespace {

constexpr int kNewerVersionCode = 1'000'000;

}  // namespace

void Monkey::changeNetwork() {
    const bool isDown = chance(4);
    const int percent = pick({0, 0, 0, 2, 5, 20});
    say(isDown ? "loses the service" : formatted("has each fault on %d%% of the messages", percent));
    // The faults set below last until they are cleared. Without this, those of earlier moods would
    // add up.
    service.command({{"do", "clearFaults"}});
    service.command({{"do", "down"}, {"down", isDown}});
    // A version code above the game's asks for an update, which a hard one demands.
    const ValueMap update{{"isMaintenance", chance(4)},
                          {"androidSoft", chance(5) ? kNewerVersionCode : 0},
                          {"androidHard", chance(2) ? kNewerVersionCode : 0}};
    // Sent each time, even with zeros, so that the maintenance or update of an earlier mood is
    // taken back.
    service.command({{"do", "config"}, {"patch", ValueMap{{"game_config", ValueMap{{"update", update}}}}}});
    // Three of the six percentages are 0, so half of the moods run without faults.
    if (percent == 0) return;

    const ValueMap faults[] = {{{"drop", true}},
                               {{"delay", pick({100, 700, 3000, 12'000})}},
                               {{"status", pick({400, 400, 401, 404, 500, 503})}}};
    for (ValueMap fault : faults) {
        // Each fault gets the whole percentage for itself; it is not shared out among the three.
        fault.insert({{"times", -1}, {"percent", percent}});
        service.fault({}, fault);
    }
}

void Monkey::cutSocket() {
    say("loses the socket");
    // Without a companion the run has no account, and so no connection of a player to cut.
    if (companion) service.cut();
}

void Monkey::connectElsewhere() {
    say("connects on another device");
    if (!companion) return;
    // The same account connects a second time and leaves at once, so the other device is free
    // again for the next time.
    otherDevice->connect();
    otherDevice->disconnect();
}

void Monkey::changeHost() {
    using enum support::RecordingHost::Answer;
    // Each answer is rolled separately, with three chances in five to accept, so a purchase may
    // fail while signing in works.
    for (auto* answer :
         {&host.signIn, &host.facebookProfile, &host.billingConnection, &host.purchase, &host.rewardedVideo}) {
        *answer = pick({Accept, Accept, Accept, Cancel, Fail});
    }
    host.fillsAds = chance(70);
}

/// What would take days of play to come by.
void Monkey::changeFortune() {
    if (!companion) return;
    // The store gives back the money of the latest purchase, if there was one.
    if (chance(20) && service.attempt({{"do", "refund"}})) return say("has a purchase refunded");
    // The whole list is built before one order is picked, so each amount is rolled even if its
    // order is not used, and the dice move on equally far whichever one it is.
    const ValueMap orders[] = {
        {{"do", "account"}, {"patch", ValueMap{{"coins", pick({0, 150, 5000, 900'000})}}}},
        {{"do", "account"}, {"patch", ValueMap{{"cash", pick({0, 3, 5000})}}}},
        {{"do", "account"}, {"patch", ValueMap{{"xp", pick({95, 400, 5000})}}}},
        {{"do", "winOnLeaderboards"}, {"coins", 500'000}},
        {{"do", "earnArenaPoints"}, {"points", pick({10, 100, 1000})}},
        {{"do", "account"},
         {"user", companion->id()},
         {"patch", ValueMap{{"buildVersion", pick({settings.version, settings.version, std::string("99.0.0")})}}}},
    };
    const ValueMap order = pick(orders);
    say("is dealt " + toJson(order));
    service.command(order);
}

void Monkey::letFriendAct() {
    if (!companion) return tapControl();
    // The service may be down or faulty at this moment, so the connection is checked again, and
    // the friend stays idle if it failed.
    if (!companion->isConnected()) companion->connect();
    if (!companion->isConnected()) return;

    const auto emit = [this](Emit number, const ValueMap& payload = {}) {
        say(formatted("has a friend who emits %d", number));
        companion->emit(number, payload);
    };
    const Value player = service.player;
    // Looked up on the matchmaking scene alone; elsewhere code is null, and the two rules for a
    // shared room are passed over.
    const auto* code =
        scenes().currentSceneId == SCENE_ID_PWF_MATCH_MAKING ? dynamic_cast<Label*>(find("roomCode")) : nullptr;
    // In the friend's own room, the friend may go and leave it to the player.
    if (code && code->getText() == friendsRoomCode && chance(40)) return emit(EMIT_LEAVE_ROOM);
    // Joins the room that the player is looking at and starts the game there, so that some rooms
    // lead to a table.
    if (code && chance(70)) {
        emit(EMIT_JOIN_ROOM, {{"privateCode", code->getText()}});
        return emit(EMIT_START_GAME);
    }
    // Nine equal chances, the last of which is the default. Nothing here checks that the act fits
    // the friend's state, so a gift may come without a table.
    switch (dice.between(0, 8)) {
        case 0:
            say("has a friend who makes a room");
            // Kept for typeAnything, which may enter it, and for the check above that tells the
            // friend's own room from the player's.
            friendsRoomCode =
                companion->emit(EMIT_CREATE_ROOM, {{"lobbyId", 0}, {"rounds", 1}})["data"]["privateCode"].asString();
            return emit(EMIT_CHALLENGE_ACK, {{"friendId", player}, {"flag", CHALLENGE_FLAG_REQUEST}});
        case 1:
            // Answers the latest challenge that reached the friend, with a flag rolled from 2 to
            // 4.
            return emit(EMIT_CHALLENGE_ACK,
                        {{"challengeId", companion->last(ZServer::SOCKET_EVENT_CHALLENGE_REQUEST)["challenge"]["_id"]},
                         {"flag", dice.between(2, 4)}});
        case 2: return emit(EMIT_FRIEND_REQUEST, {{"friendId", player}});
        case 3: return emit(EMIT_FRIEND_ACK, {{"friendId", player}, {"actionType", dice.between(1, 2)}});
        case 4: return emit(EMIT_IN_GAME_CHAT, {{"type", dice.between(0, 2)}, {"msg", "Hello!"}, {"index", 1}});
        case 5: return emit(EMIT_SEND_GIFT, {{"giftId", 2}, {"receiverIndex", dice.between(0, 3)}});
        case 6: return emit(EMIT_REMATCH_GAME, {{"flag", 1}});
        case 7: return emit(pick({EMIT_LEAVE_ROOM, EMIT_LEAVE_GAME}));
        default: return emit(EMIT_START_GAME);
    }
}

}  // namespace Tarlow
