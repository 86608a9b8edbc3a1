#pragma once

#include <array>

#include "core/screen/Ads.h"
#include "core/screen/Screen.h"
#include "core/screen/Tabs.h"
#include "server/ServerTypes.h"
#include "store/inventory/InventoryType.h"

namespace Tarlow {

class InventoryPanel;

/// The player's card backs, frames and avatars, and those still to be had. It takes the place of all open popups. Its
/// opener raises the busy overlay, which goes when the service's list shows.
class InventoryPopup : public GamePopup, public RewardedVideoListener {
public:
    explicit InventoryPopup(InventoryType tab);

    /// Hears the end of the next rewarded video, and of that one only.
    void setWatchVideoAdsListener(std::function<void(int)> listener) { watchVideoAdsListener = std::move(listener); }

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    void addPanels(const ZLayer::LayoutData& element);
    Node* addTabPart(const ZLayer::LayoutData& element);

    void HD_OnTabSwitch(int tab);
    void HD_okayBtnClick(ZLayer::ZButton*);
    void forceDismiss();
    void logEvents() const;
    void onDismissPopup(int popupId, std::string data) override;
    void OnOrientationchange(int) override;
    void doClaimFreeCoins(int rewarded) override;

    void getInventoryList();
    void onGetInventoryListRequest(ErrorCode code, const std::string& reply);

    ClipNode* hudCutOut = nullptr;
    Tabs tabs;
    std::array<InventoryPanel*, kInventoryTypeCount> panels{};
    std::function<void(int)> watchVideoAdsListener;
};

}  // namespace Tarlow
