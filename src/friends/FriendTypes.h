#pragma once

namespace Tarlow {

/// The "flag" of a challenge and of its answers.
enum ChallengeFlag : int {
    CHALLENGE_FLAG_NONE = -1,
    CHALLENGE_FLAG_REQUEST = 1,
    CHALLENGE_FLAG_DECLINE = 2,
    CHALLENGE_FLAG_WAIT = 3,
    CHALLENGE_FLAG_ACCEPT = 4,
};

/// The "actionType" of an answer to a friend request. Declining a friend removes them.
enum FriendAction : int { FRIEND_ACTION_DECLINE = 0, FRIEND_ACTION_ACCEPT = 1 };

}  // namespace Tarlow
