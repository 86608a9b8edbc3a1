#include "support/GameTest.h"

#include "core/AppDelegate.h"
#include "core/screen/Screen.h"

namespace support {
namespace {

using namespace Tarlow;

const ZLayer::AssetDescriptor emptyLoungeAssetList{.plistList = {"Common/Common.plist"}};

class EmptyLounge : public GameScene {
public:
    EmptyLounge() : GameScene(emptyLoungeAssetList, 0) {}

private:
    void AssetsLoaded() override {
        GameScene::AssetsLoaded();
        add(scaled(Sprite::fromFile("res/BG/menuBg.jpg"), 1.18f), visibleCentre());
    }
    Node* CreateCustomLayoutObject(ZLayer::LayoutData) override { return nullptr; }
    // The sheet stays for the scenes that a test goes on to.
    void onExit() override { Layer::onExit(); }
};

class EmptyLoungeDelegate : public AppDelegate {
public:
    using AppDelegate::AppDelegate;

private:
    void showFirstScene() override {
        if (display().language() == "hi") game().setIntegerForKey("curLangId", 1);
        goTo<EmptyLounge>();
    }
};

/// The test keeps its host; the game only borrows it.
ZNative::HostFactory lend(RecordingHost& host) {
    return [&host] { return std::shared_ptr<ZNative::NativeImpl>(&host, [](ZNative::NativeImpl*) {}); };
}

}  // namespace

GameTest::GameTest() = default;

GameTest::~GameTest() { stop(); }

void GameTest::launch() { launchWith(std::make_unique<AppDelegate>(settings, lend(host))); }

void GameTest::launchEmpty() {
    launchWith(std::make_unique<EmptyLoungeDelegate>(settings, lend(host)));
    frames(3);
}

void GameTest::launchWith(std::unique_ptr<Application> application) {
    stop();
    application_ = std::move(application);
    start(*application_);
}

std::string GameTest::translated(const std::string& text) const { return game().getLanguageString(text); }

}  // namespace support
