/*
 * Tracks which ad slots are ready and shows sheets or a banner in their place. A slot becomes
 * ready when it is loaded after its network was started. Showing it uses it up unless it is a
 * banner, and a rewarded video reports 1 when watched to the end or 0 otherwise.
 */
#include "desktop/SandboxAds.h"

#include "core/Settings.h"
#include "core/native/HostCallbacks.h"
#include "desktop/Overlay.h"
#include "engine/scene/Stage.h"

using namespace engine;
using namespace ZNative;

namespace desktop {
namespace {

constexpr Size kBannerSize{640, 84};
/// Fits the gap that the exit question leaves for it, in the middle of that gap.
constexpr Size kExitBannerSize{480, 400};
constexpr float kExitBannerLift = 65;
constexpr float kVideoTime = 3;

Rect areaOf(AdType banner) {
    if (banner == AD_TYPE_EXIT_BANNER) return Rect::around(visibleCentre() + Vec2{0, kExitBannerLift}, kExitBannerSize);
    const float inset = kBannerSize.height / 2;
    // The inset of 42 puts the banner flush with an edge: on a visible height of 720 the table
    // banner is centred at 678, others at 42.
    const float y = banner == AD_TYPE_TABLE_BANNER ? visibleSize().height - inset : inset;
    return Rect::around({visibleCentre().x, y}, kBannerSize);
}

void offerVideo(Tarlow::RewardVideoPlacement placement) {
    const Choice skip{"Skip it", [placement] { rewardVideoAdsFinished(placement, 0); }};
    // Takes `skip` along, so that leaving during the video also answers 0.
    const auto watch = [placement, skip] {
        showTimedSheet({"video", "The video is playing", "Your reward comes when it ends.", {}, skip}, kVideoTime,
                       [placement] { rewardVideoAdsFinished(placement, 1); });
    };
    showSheet({"video", "Rewarded video", "Watch it to the end to earn the reward.", {{"Watch it", watch}}, skip});
}

}  // namespace

void SandboxAds::load(AdSlot slot) {
    const bool isWanted = isRewarded(slot.type) || Tarlow::settings().sandboxAds;
    if (isWanted && startedNetworks_.contains(slot.network)) readySlots_.insert(slot);
}

void SandboxAds::show(AdSlot slot, Tarlow::RewardVideoPlacement placement) {
    if (!isReady(slot)) {
        // The game gets its answer even when there is no video to show.
        if (isRewarded(slot.type)) rewardVideoAdsFinished(placement, 0);
        return;
    }
    if (isBanner(slot.type)) {
        // Takes away an earlier banner of this slot, which would otherwise stay on screen with
        // nothing pointing to it.
        hide(slot);
        banners_[slot] = showBannerStandIn(areaOf(slot.type));
        return;
    }
    // The next show needs a new load, however this one ends.
    readySlots_.erase(slot);
    if (isRewarded(slot.type)) return offerVideo(placement);
    showSheet({"advert", "Advertisement", "A phone would show a full-screen ad here.", {}, {"Close the ad"}});
}

void SandboxAds::hide(AdSlot slot) {
    // The entry is emptied first, and a banner that no longer exists reads as null, so hiding
    // twice does nothing.
    if (const WeakPtr<Node> banner = std::exchange(banners_[slot], nullptr)) banner->removeFromParent();
}

}  // namespace desktop
