#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

/// The six crowns side by side: those collected, the one played for, and the rest. It lies above the arena, whose
/// sheets it draws from, and hides the busy overlay once it has loaded.
class ArenaCrownCollectionPopup : public GamePopup {
public:
    /// Of "crowns", "currentCrownId" and "currentCrownPoint".
    explicit ArenaCrownCollectionPopup(const ValueMap& data);

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addCrownPart(const ZLayer::LayoutData& element, int crownId);
    Node* addProgressPart(const ZLayer::LayoutData& element, int crownId);
    Node* addHighlight(const ZLayer::LayoutData& element);
    void placeLight();

    void HD_closeBtnClick(ZLayer::ZButton*);

    const ValueVector crowns;
    const int currentCrownId;
    const int currentCrownPoint;

    /// Of the current crown's picture; nothing when it is not among those shown.
    std::optional<Vec2> crownPosition;
    Node* raysAnimation = nullptr;
    Node* sparklesAnimation = nullptr;
};

}  // namespace Tarlow
