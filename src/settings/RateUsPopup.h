#pragma once

#include <array>

#include "core/screen/Screen.h"

namespace Tarlow {

/// Asks for one to five stars. A happy player is sent to the store's page, an unhappy one to the support form. However
/// it closes, the lobby does not ask again.
class RateUsPopup : public GamePopup {
public:
    RateUsPopup();

private:
    static constexpr int kStarCount = 5;

    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* createStarBtn(int index, const ZLayer::LayoutData& element);

    void HD_onStarBtnClick(ZLayer::ZButton* star);
    void HD_onSubmitBtnClick(ZLayer::ZButton*);
    void HD_onLaterBtnClick(ZLayer::ZButton*);
    void close();

    int rating = 0;
    ZLayer::ZButton* submitButton = nullptr;
    std::array<Sprite*, kStarCount> starFills{};
};

}  // namespace Tarlow
