#pragma once

#include <map>
#include <set>

#include "core/native/NativeTypes.h"
#include "engine/base/WeakPtr.h"
#include "engine/scene/Node.h"

namespace desktop {

/// Stands in for the ad networks. Rewarded videos always fill; banners and interstitials only when the settings ask.
class SandboxAds {
public:
    void start(ZNative::AdNetwork network) { startedNetworks_.insert(network); }
    /// A network that has not been started fills nothing.
    void load(ZNative::AdSlot slot);
    bool isReady(ZNative::AdSlot slot) const { return readySlots_.contains(slot); }
    /// Anything but a banner is used up. A rewarded video is always answered.
    void show(ZNative::AdSlot slot, Tarlow::RewardVideoPlacement placement);
    void hide(ZNative::AdSlot slot);

private:
    std::set<ZNative::AdNetwork> startedNetworks_;
    std::set<ZNative::AdSlot> readySlots_;
    std::map<ZNative::AdSlot, engine::WeakPtr<engine::Node>> banners_;
};

}  // namespace desktop
