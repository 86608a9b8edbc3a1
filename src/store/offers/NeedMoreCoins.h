#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

/// Offers a lobby's coin packs to a player who cannot afford its rematch.
class NeedMoreCoins : public GamePopup {
public:
    explicit NeedMoreCoins(int lobbyId);

private:
    void AssetsLoaded() override;
    void onExit() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    void addPacks(const ZLayer::LayoutData& element);
    std::string shortfallText() const;

    void HD_closeBtnClick(ZLayer::ZButton*);

    Size backgroundSize;
    int lobbyId;
    /// The round-over underneath lifts the display's profile above its own dimming; this offer dims it with the rest.
    bool lowersProfile = false;
};

}  // namespace Tarlow
