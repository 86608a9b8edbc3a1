/*
 * Checks the life of a scene frame by frame, from loading and building to unloading, and how
 * layouts are placed on screens of different shapes. Tests set the screen's frame and inset first,
 * then launch, then enter a scene, because the launch takes the visible size from the frame.
 * Layouts are written to a temporary file and loaded by name, and elements the framework does not
 * build itself end up in the probe's `customElements`.
 */
#include "engine/render/Pictures.h"
#include "framework/Probes.h"
#include "support/GameTest.h"

namespace Tarlow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kSheet = "SettingsPopup/SettingsPopup.plist";
constexpr const char* kSheetFrame = "SettingsPopup/btn_bgm/btn_bgm_00.png";
// One image, one sheet and two sounds: a scene spends one frame on the change, four on loading and
// builds in the sixth.
const ZLayer::AssetDescriptor kFourAssets{
    {"res/BG/menuBg1.jpg"}, {kSheet}, {ZLayer::kTapSound}, {"sounds/17_PopupOpenSFX.mp3"}};

class ScenesTest : public support::GameTest {
protected:
    template <class... Args>
    probes::Scene* enter(Args&&... args) {
        auto* scene = goTo<probes::Scene>(std::forward<Args>(args)...);
        // goTo() returns before the scene has built; waiting here lets callers tap and load
        // layouts at once.
        waitUntil([scene] { return scene->builds > 0; });
        return scene;
    }

    /// Writes a layout file, and gives its name.
    std::string layoutOf(const std::string& elements) {
        // LoadLayout() gets the name without "_layout.json". The same name, followed by a slash,
        // later prefixes the objects in getLayoutObjectByName().
        files().write(home.path() + "Probe_layout.json", R"({"layout":[)" + elements + "]}");
        return home.path() + "Probe";
    }
};

TEST_F(ScenesTest, LoadsOneAssetAFrameBuildsOnceAndUnloadsItsSheets) {
    launchEmpty();
    // A weak pointer, so that the test can see the scene destroyed after the next one is entered.
    const WeakPtr scene = goTo<probes::Scene>(SCENE_ID_LOGIN, kFourAssets);
    frames(2);  // The change of scene, and the image.
    EXPECT_FALSE(pictures().hasFrame(kSheetFrame));
    frames();
    EXPECT_TRUE(pictures().hasFrame(kSheetFrame));
    EXPECT_THAT(sounds.preloaded, IsEmpty());
    frames(2);
    EXPECT_THAT(sounds.preloaded, ElementsAre(ZLayer::kTapSound, "sounds/17_PopupOpenSFX.mp3"));
    // The last sound and the build do not share a frame: five frames have passed, and the build
    // comes with the sixth.
    EXPECT_EQ(scene->builds, 0);
    frames();
    EXPECT_EQ(scene->builds, 1);
    frames(5);
    EXPECT_EQ(scene->builds, 1);

    enter(SCENE_ID_MAIN_LOBBY);
    EXPECT_FALSE(scene);
    EXPECT_FALSE(pictures().hasFrame(kSheetFrame));
    EXPECT_EQ(scenes().previousSceneId, SCENE_ID_LOGIN);
    EXPECT_EQ(scenes().currentSceneId, SCENE_ID_MAIN_LOBBY);
}

TEST_F(ScenesTest, TheBusyOverlaySwallowsTouchesOnlyWhileItShows) {
    launchEmpty();
    showLoader(true);
    wait(0.35f);
    picture("TarlowLoaderLayer");

    probes::Scene* scene = enter();
    showLoader(true);
    // Showing is not counted: after two calls a single showLoader(false) must let touches through
    // again.
    showLoader(true);
    tapAt(visibleCentre());
    EXPECT_EQ(scene->taps, 0);
    showLoader(false);
    tapAt(visibleCentre());
    EXPECT_EQ(scene->taps, 1);
}

TEST_F(ScenesTest, HearsOfTheBackgroundAndOfTheReturn) {
    launchEmpty();
    probes::Scene* scene = enter();
    runningEngine().setInBackground(true);
    EXPECT_FALSE(runningEngine().isAnimating());
    runningEngine().setInBackground(false);
    EXPECT_TRUE(runningEngine().isAnimating());
    EXPECT_THAT(scene->interrupts, ElementsAre(false, true));
}

TEST_F(ScenesTest, TheDesignSizeFillsEveryFrameWithoutCropping) {
    // The frame is enlarged by the greater of 1920/width and 1080/height, so neither side falls
    // short. For 1600 by 720 these are 1.2 and 1.5, and 1.5 gives 2400 by 1080.
    const std::pair<Size, Size> cases[] = {{{1280, 720}, {1920, 1080}},
                                           {{1600, 720}, {2400, 1080}},
                                           {{1200, 900}, {1920, 1440}},
                                           {{900, 900}, {1920, 1920}}};
    for (const auto& [frame, visible] : cases) {
        screen.frame = frame;
        launchEmpty();
        EXPECT_EQ(visibleSize(), visible) << frame.width << " by " << frame.height;
    }
}

TEST_F(ScenesTest, ALayoutBuildsItsPicturesAndHandsTheRestToItsOwner) {
    screen.frame = {1280, 720};
    launchEmpty();
    probes::Scene* scene = enter();
    const std::string layout = layoutOf(R"(
        {"type": "SBo", "name": "Common/Inner_Layer", "x": 10, "y": -20.5, "w": 400, "h": 120},
        {"type": "Bo", "name": "Common/Inner_Layer", "anchor": 2},
        {"type": "SBg", "name": "menuBg"},
        {"type": "Rect", "name": "seat12x", "x": 5, "y": 6, "w": 7, "h": 8, "anchor": 9},
        {"name": "nothing"})");
    scene->LoadLayout(layout, "Folder");

    const Node* slice = scene->getLayoutObjectByName(layout + "/Inner_Layer");
    // Without an anchor the offsets count from the centre, here (960, 540): 960 + 10 and 540 -
    // 20.5. The key drops the folder of the picture, and of the two elements that share it the
    // first is found.
    EXPECT_EQ(slice->getPosition(), Vec2(970, 519.5));
    EXPECT_EQ(slice->getContentSize(), Size(400, 120));
    EXPECT_FLOAT_EQ(scene->getLayoutObjectByName(layout + "/menuBg")->getScale(), 1.18f);
    EXPECT_EQ(scene->getLayoutObjectByName(layout + "/nothing"), nullptr);

    // The "Rect" and the element without a type reach the owner. The probe returns null for the
    // latter, which is why its lookup above finds nothing.
    ASSERT_EQ(scene->customElements.size(), 2u);
    const ZLayer::LayoutData& seat = scene->customElements.front();
    EXPECT_EQ(seat.frameName(), "Folder/seat12x.png");
    // The owner gets position and size as the file states them, not yet resolved against the
    // screen.
    EXPECT_EQ((Rect{seat.position, seat.size}), (Rect{{5, 6}, {7, 8}}));
    EXPECT_EQ(scene->getIndexFromLayoutNameString(seat.name), 12);
    EXPECT_NE(scene->getChildByName("seat12x"), nullptr);
}

TEST_F(ScenesTest, TheRoomOfEveryTableIsStoredSmallAndCoversEveryScreenFrom4By3To20By9) {
    for (const Size frame : {Size{1200, 900}, Size{1280, 800}, Size{1280, 720}, Size{1600, 720}}) {
        screen.frame = frame;
        launchEmpty();
        probes::Scene* scene = enter();
        const Rect whole{{}, visibleSize()};
        for (const std::string layout : {"GameplayScene", "Offline/OfflineGamePlay", "FTUE/FTUEGamePlay"}) {
            scene->LoadLayout(layout, "");
            const Node* room = scene->getLayoutObjectByName(layout + "/gameBg");
            ASSERT_NE(room, nullptr) << layout;
            // Clipping the room to the screen gives the whole screen back only if no strip is left
            // uncovered.
            EXPECT_EQ(room->getWorldBounds().intersection(whole), whole) << layout << " at " << frame.width;
        }
    }
    EXPECT_EQ(pictures().file("res/BG/gameBg.jpg").size(), Size(1536, 918)) << "at three quarters of its size";
}

TEST_F(ScenesTest, AHalfTurnMovesEdgeElementsToTheOtherInsetAndTellsTheTopPopup) {
    screen.frame = {1920, 1080};
    screen.leftInset = 80;
    launchEmpty();
    // Sets a known side for the inset before the layout is placed, so the turn below has something
    // to change.
    game().callOrientationChanged(1);
    probes::Scene* scene = enter();
    scene->LoadLayout(layoutOf(R"(
        {"type": "Rect", "name": "left", "x": 20, "anchor": 7},
        {"type": "Rect", "name": "right", "x": -20, "anchor": 3},
        {"type": "Rect", "name": "gone", "anchor": 8})"));
    // The layout may still list an element whose node was removed; the turn has to cope with that.
    scene->getChildByName("gone")->removeFromParent();
    const auto edges = [scene] {
        return Vec2{scene->getChildByName("left")->getPosition().x, scene->getChildByName("right")->getPosition().x};
    };
    const auto* lower = open<probes::Popup>(1);
    const auto* upper = open<probes::Popup>(2);

    game().callOrientationChanged(0);
    // The inset is on the left: 80 + 20 = 100, and 1920 - 20 = 1900. After the half turn it is on
    // the right: 20, and 1920 - 80 - 20 = 1820.
    EXPECT_EQ(edges(), Vec2(100, 1900));
    game().callOrientationChanged(3);
    EXPECT_EQ(edges(), Vec2(20, 1820));
    EXPECT_EQ(lower->turns, 0);
    // Two orientation calls came after the popups opened, but one of them counts as a turn, and
    // the popup beneath is not told.
    EXPECT_EQ(upper->turns, 1);

    // Between two scenes the listener's scene is gone.
    popups().removeAllPopups();
    goTo<probes::Scene>(SCENE_ID_LOGIN, kFourAssets);
    // Two frames in, the new scene has loaded one of its four assets and has not built. The test
    // passes if the call returns without touching the old scene.
    frames(2);
    game().callOrientationChanged(1);
}

// A widget of 300 by 200 that loads its layout once its assets are in and gives each custom
// element a plain node, whatever its type.
class Tile : public GameWidget {
public:
    explicit Tile(std::string layout) : GameWidget(kFourAssets, {300, 200}), layout(std::move(layout)) {}

private:
    void WidgetAssetsLoaded() override {
        GameWidget::WidgetAssetsLoaded();
        LoadLayout(layout);
    }
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override { return add(make<Node>(), element); }

    std::string layout;
};

TEST_F(ScenesTest, AWidgetCentresInItsOwnSizeButTakesItsSidesFromTheScreen) {
    screen.frame = {1920, 1080};
    screen.leftInset = 80;
    launchEmpty();
    Node* scene = enter();
    Node* holder = addTo(scene, make<Node>(), {1000, 0});
    const std::string layout = layoutOf(R"({"name": "middle"}, {"name": "side", "x": 10, "anchor": 8})");
    Tile* tile = addTo(holder, scaled(make<Tile>(layout), 2), {0, 500});
    frames(2);
    // A widget loads the image and the sheet but skips the sounds, so it builds in the third frame
    // instead of waiting for four assets.
    EXPECT_THAT(tile->getChildren(), IsEmpty());
    frames();

    EXPECT_EQ(tile->getChildByName("middle")->getPosition(), Vec2(150, 100));
    // The side position is the screen's inset plus the offset, 80 + 10, while the height is half
    // the widget's own 200. The scale of 2 does not enter into either.
    EXPECT_EQ(tile->getChildByName("side")->getPosition(), Vec2(90, 100));
    // The box includes the holder's offset and the scale: 600 by 400 around (1000, 500).
    EXPECT_EQ(tile->getBoundingBox(), (Rect{{700, 300}, {600, 400}}));
    EXPECT_THAT(sounds.preloaded, IsEmpty());
}

}  // namespace
}  // namespace Tarlow
