#pragma once

namespace Tarlow {

/// The lists of the friends' hub, in the order of their tabs.
enum TabType : int {
    TAB_TYPE_FACEBOOK_FRIENDS,
    TAB_TYPE_GAME_FRIENDS,
    TAB_TYPE_RECENT_PLAYERS,
    TAB_TYPE_REQUESTS,
};

inline constexpr int kFriendTabCount = 4;

/// Whether its players can be searched by name and challenged.
constexpr bool listsFriends(TabType tab) { return tab == TAB_TYPE_FACEBOOK_FRIENDS || tab == TAB_TYPE_GAME_FRIENDS; }

}  // namespace Tarlow
