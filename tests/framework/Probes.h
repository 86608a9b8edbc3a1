/*
 * Overrides the framework's hooks so that they write to public fields, which a test reads after
 * driving scenes and popups. Both classes let the base class finish AssetsLoaded() before they
 * count a build, and both default to an empty asset list, so no loading delays that build. The
 * scene's "Under" button counts the touches that get past whatever lies above it.
 */
#pragma once

#include "core/screen/Screen.h"

// A scene and a popup that record what the framework tells them.
namespace Tarlow::probes {

inline const ZLayer::AssetDescriptor kNoAssets;

using Reports = std::vector<std::pair<int, std::string>>;

class Scene : public GameScene {
public:
    explicit Scene(int id = SCENE_ID_LOGIN, const ZLayer::AssetDescriptor& assets = kNoAssets)
        : GameScene(assets, id) {}

    void onDismissPopup(int popupId, std::string data) override { closed.emplace_back(popupId, data); }
    // False arrives on going to the background, true on the return.
    void onGameInterrupt(bool isBack) override { interrupts.push_back(isBack); }

    int builds = 0;
    int taps = 0;
    Reports closed;
    std::vector<bool> interrupts;
    std::vector<ZLayer::LayoutData> customElements;

private:
    void AssetsLoaded() override {
        GameScene::AssetsLoaded();
        ++builds;
        add(greenButton("Under", [this](ZLayer::ZButton*) { ++taps; }, 30, {200, 90}), visibleCentre());
    }
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override {
        customElements.push_back(element);
        // A null answer leaves the layout without an object of that name; just "Rect" gets a node,
        // placed from the element's own data.
        return element.type == "Rect" ? add(make<Node>(), element) : nullptr;
    }
};

class Popup : public GamePopup {
public:
    explicit Popup(int id, bool transparent = false, const ZLayer::AssetDescriptor& assets = kNoAssets)
        : GamePopup(assets, id) {
        init(transparent);
    }

    void onDismissPopup(int popupId, std::string data) override { closed.emplace_back(popupId, data); }
    void OnOrientationchange(int) override { ++turns; }
    void closeOnTapOutside(Size size) {
        // The centred box of this size marks the inside: a tap beyond its edges closes the popup.
        SetPopupBGForOutSideClickClose(add(game().createPopupBG({}, size, false), visibleCentre()));
    }

    int builds = 0;
    int turns = 0;
    Reports closed;

private:
    void AssetsLoaded() override {
        GamePopup::AssetsLoaded();
        ++builds;
    }
    Node* CreateCustomLayoutObject(ZLayer::LayoutData) override { return nullptr; }
};

}  // namespace Tarlow::probes
