#pragma once

#include "lobby/StakeLobby.h"
#include "server/ServerTypes.h"

namespace engine {
class ClipNode;
}

namespace Tarlow {

/// The stakes of the public tables. After the tutorial, the quick lobby leads the player to its first tile.
class OnlineLobby : public StakeLobby {
public:
    OnlineLobby(ZServer::GameMode mode, int rounds);

    // For the store's buttons.
    void freeCoinsButtonClickFunc(ZLayer::ZButton*);
    void spinWheelButtonClickFunc(ZLayer::ZButton*);

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    void OnOrientationchange(int orientation) override;
    bool isGuided() const override;
    Node* addTab(const ZLayer::LayoutData& element);
    Node* addTabCaption(const ZLayer::LayoutData& element);
    void addGuidancePart(const ZLayer::LayoutData& element);
    Node* guidanceHoles() const;

    void onClassicBtnClick(ZLayer::ZButton*) { setRounds(kClassicRounds); }
    void onQuickBtnClick(ZLayer::ZButton*) { setRounds(kQuickRounds); }
    void onBackKey();

    ZServer::GameMode mode;
    ClipNode* lobbyIconCutOut = nullptr;
    Node* callout = nullptr;
};

}  // namespace Tarlow
