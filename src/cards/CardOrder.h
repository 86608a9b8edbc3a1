#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

/// The help panel that shows how the cards rank. There is one, which moves from parent to parent.
class CardOrder : public GameWidget {
public:
    /// Only the first call's size counts.
    static CardOrder* getInstance(Size size);

    explicit CardOrder(Size size);

private:
    static RefPtr<CardOrder> _instance;

    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* buildBar(const ZLayer::LayoutData& element);
    void onEnter() override;
    void startGlow();

    void onSettingsClick(ZLayer::ZButton*);

    Sprite* glow = nullptr;
};

}  // namespace Tarlow
