#pragma once

#include "core/native/NativeTypes.h"
#include "core/screen/Builders.h"

// What the lucky spin, the free coins and the tasks have in common.
namespace Tarlow {

/// Where a plate's word stands from its left edge, and its tick from its middle.
struct ClaimedLook {
    const char* word;
    int fontSize;
    float wordX;
    float tickOffset;
};

/// The ticked plate that takes the place of a reward's button.
Sprite* claimedPlate(Size buttonSize, const ClaimedLook& look);

/// Puts the video symbol on a button's title, `inset` from the button's left edge, and moves both to the right.
Sprite* addVideoIcon(ZLayer::ZButton* button, float inset, float scale);

/// Plays a rewarded video under the busy overlay. When none is ready it says so and returns false.
bool playVideoFor(RewardVideoPlacement placement);

/// After a failed request: offers to reconnect, if it is the connection that has gone.
void offerToReconnect();

/// Lets the main lobby, if it is running, make room for a popup that has just built itself.
void rearrangeFriendBanners();

/// Counts a reward's claims over 24 hours in the stored settings, only to number their analytics events.
struct ClaimTally {
    const char* windowKey;
    const char* freeKey;
    /// Followed by an index below `videoKeyCount`.
    const char* videoKey;
    int videoKeyCount;
    int firstVideoIndex;

    /// Videos count from 1; 0 is the claim that needs none.
    void logClaim(int video) const;
};

}  // namespace Tarlow
