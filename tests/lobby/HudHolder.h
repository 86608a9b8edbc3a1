#pragma once

#include "lobby/Hud.h"

namespace Tarlow {

/// Shows nothing but the display, under any scene's id. Under the main lobby's id it builds the display as a player
/// first meets it, before any table or popup borrows it.
class HudHolder : public GameScene {
public:
    explicit HudHolder(int sceneId) : GameScene(assetList(), sceneId) {}

private:
    static const ZLayer::AssetDescriptor& assetList() {
        static const ZLayer::AssetDescriptor list{.plistList = {"MainLobby/MainLobby.plist"}};
        return list;
    }
    void AssetsLoaded() override {
        GameScene::AssetsLoaded();
        add(scaled(Sprite::fromFile("res/BG/menuBg.jpg"), 1.18f), visibleCentre());
        Hud::showOn(this, {.position = {visibleCentre().x, visibleSize().height - 75}, .size = {0, 150}});
    }
    Node* CreateCustomLayoutObject(ZLayer::LayoutData) override { return nullptr; }
};

}  // namespace Tarlow
