/*
 * Carries out both sides of a challenge, with the game's string store as the link between screens.
 * Challenging saves the friends' ids and opens the lobby, while answering emits over the socket
 * and logs the choice. Accepting does the same and then saves the room code and challenge id.
 */
#include "friends/Challenges.h"

#include "core/GameController.h"
#include "framework/ZSerialisationUtil.h"
#include "friends/room/PWFLobby.h"
#include "server/SocketManager.h"

namespace Tarlow {
namespace {

// Anything but accept and wait counts as a decline here, CHALLENGE_FLAG_NONE included.
const char* analyticsValue(ChallengeFlag answer) {
    if (answer == CHALLENGE_FLAG_ACCEPT) return "accept_request";
    return answer == CHALLENGE_FLAG_WAIT ? "wait_request" : "decline_request";
}

}  // namespace

void challengeFriends(const ValueVector& friendIds) {
    game().setStringForKey("frdChallengeId", ZLayer::ZSerialisationUtil::getStringFromValueVector(friendIds));
    goTo<PWFLobby>(kClassicRounds, true);
}

void answerChallenge(const std::string& challengeId, ChallengeFlag answer) {
    sockets().emit(EMIT_CHALLENGE_ACK, {{"challengeId", challengeId}, {"flag", answer}});
    game().logEvent("challenge_request", analyticsValue(answer), "challenge_request");
}

void acceptChallenge(const std::string& challengeId, const std::string& privateCode) {
    answerChallenge(challengeId, CHALLENGE_FLAG_ACCEPT);
    game().setStringForKey("privateCode", privateCode);
    game().setStringForKey("challengeId", challengeId);
}

}  // namespace Tarlow
