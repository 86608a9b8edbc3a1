#pragma once

#include "core/screen/Screen.h"

namespace engine {
class ScrollView;
}

namespace Tarlow {

/// The lobby of a player who has not logged in. It looks like the main lobby, but only the game against the computer,
/// the settings and "Connect" work; everything else is grey and answers a tap with its sound alone.
class OfflineLobby : public GameScene {
public:
    OfflineLobby();

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addButton(const ZLayer::LayoutData& element);
    Node* addOnlineFeature(const ZLayer::LayoutData& element);
    Node* addSpecialPack(const ZLayer::LayoutData& element);

    void onConnectBtnClick(ZLayer::ZButton*);
    void computerButtonClickFunc(ZLayer::ZButton*);
    void onSettingsClick(ZLayer::ZButton*);
    void onBackKey();

    void onInternetCheck(bool isReachable);

    ScrollView* playStrip = nullptr;
};

}  // namespace Tarlow
