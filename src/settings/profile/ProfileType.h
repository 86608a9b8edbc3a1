#pragma once

namespace Tarlow {

/// What a panel of the profile editor shows, in the order of the tabs.
enum ProfileType : int { PROFILE_TYPE_INFO, PROFILE_TYPE_AVATAR, PROFILE_TYPE_FRAME, PROFILE_TYPE_COUNT };

}  // namespace Tarlow
