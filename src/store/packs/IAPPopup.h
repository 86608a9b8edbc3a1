#pragma once

#include <array>

#include "core/screen/Screen.h"
#include "core/screen/Tabs.h"
#include "store/IAPManager.h"
#include "store/packs/IAPType.h"

namespace Tarlow {

class RewardShortcut;

/// The store: a tab of coin packs and one of cash packs, the one-time starter pack, and shortcuts to the free rewards.
/// It fills the screen but for the lobby's counters.
class IAPPopup : public GamePopup {
public:
    explicit IAPPopup(IAPType tab);

    /// Whether the store can be closed; it cannot while a purchase runs.
    void setTouchEnable(bool enabled);
    void updatePopupAfterInterruption() { setTouchEnable(true); }
    /// After the lobby has taken the time spent away off the player's countdowns.
    void updateTheTimer();

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addTabPart(const ZLayer::LayoutData& element);
    Node* addShortcutPart(const ZLayer::LayoutData& element);
    Node* buildStarterPart(const ZLayer::LayoutData& element);

    void HD_OnTabSwitch(int tab);
    void HD_OnBackClick(ZLayer::ZButton*);
    void HD_OnStartPackClick(ZLayer::ZButton*);
    void HD_OnSettingClick(ZLayer::ZButton* button);
    void HD_OnFreeCoinClick(ZLayer::ZButton*);
    void HD_OnSpinClick(ZLayer::ZButton*);
    void onDismissPopup(int popupId, std::string) override;
    void OnOrientationchange(int) override;

    void afterIAPVerify(IAPManager::IAPCode code, const std::string& packType, const std::string& serverReply);

    const ValueMap starterPackData;
    bool touchEnabled = true;
    Tabs tabs;
    std::array<Sprite*, 2> tabIcons{};
    std::array<RewardShortcut*, 2> shortcuts{};
    ZLayer::ZButton* backButton = nullptr;
    Node* starterPackLayer = nullptr;
    ClipNode* hudCutOut = nullptr;
};

}  // namespace Tarlow
