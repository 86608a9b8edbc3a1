#pragma once

#include <string>

#include "engine/base/Value.h"
#include "friends/FriendTypes.h"

// The steps of a challenge that several screens take. Each answer is acknowledged to the current scene.
namespace Tarlow {

/// Opens the friends' lobby, which challenges these players once its room exists.
void challengeFriends(const engine::ValueVector& friendIds);

/// Sends and logs the answer: wait, decline or accept.
void answerChallenge(const std::string& challengeId, ChallengeFlag answer);
/// Also stores the room's code, with which the main lobby joins when the service agrees.
void acceptChallenge(const std::string& challengeId, const std::string& privateCode);

}  // namespace Tarlow
