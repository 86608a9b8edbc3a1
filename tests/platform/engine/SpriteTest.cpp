/*
 * Checks how sprites, saved images and particle effects are drawn, and what remains when their
 * files are unloaded or damaged. The tests put nodes in the scene, let time pass where needed and
 * measure the result through drawnBounds, the draw list or a particle count. Where a file is cut
 * short on purpose, tolerateBrokenResources comes first and its list then counts the reports.
 */
#include "engine/render/Pictures.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "support/Drawing.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using support::drawnBounds;
using support::IsNear;

using SpriteTest = support::EngineTest;

constexpr const char* kSheet = "Common/Common.plist";
constexpr const char* kFrame = "Common/btn_close.png";

TEST_F(SpriteTest, ASpriteStretchesAndKeepsItsFrameWhenTheSheetGoes) {
    ASSERT_TRUE(pictures().loadSheet(kSheet));
    addToScene(Sprite::fromFrame(kFrame), {500, 500})->setContentSize({300, 20});
    // The sprite is already in the scene when its sheet goes. Its name can no longer be found, yet
    // it must still be drawn at its stretched size.
    pictures().unloadSheet(kSheet);
    EXPECT_FALSE(pictures().hasFrame(kFrame));
    EXPECT_EQ(drawnBounds(), Rect::around({500, 500}, {300, 20}));
    EXPECT_TRUE(pictures().loadSheet(kSheet) && pictures().hasFrame(kFrame));
}

TEST_F(SpriteTest, SpritesOfOneSheetShareABatchAndThoseOffScreenAreDropped) {
    pictures().loadSheet(kSheet);
    // Heights run from 0 to 4900, and only the 12 sprites from 0 to 1100 are drawn, with two
    // triangles, or 6 vertices, each. Additive and plain sprites alternate, so a single batch
    // shows that blending does not split it.
    for (int i = 0; i < 50; ++i) addToScene(Sprite::fromFrame(kFrame), {100, i * 100})->setAdditive(i % 2);
    const DrawList list = support::drawScene();
    EXPECT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.vertices().size(), 12u * 6);
}

TEST_F(SpriteTest, ACutOffImageFailsToDecodeAndGivesAnEmptySprite) {
    const auto& broken = tolerateBrokenResources();
    const Image noise =
        support::paintImage(64, 48, [](Vec2) { return support::mix(kBlack, kWhite, rng().spread(0, 1)); });
    for (const std::string& path : {home.path() + "a.png", home.path() + "a.jpg"}) {
        ASSERT_TRUE(noise.save(path));
        const std::string bytes = files().read(path).value();
        EXPECT_EQ(Image::decode(bytes).value().size(), noise.size());
        EXPECT_EQ(Image::sizeOf(bytes), noise.size());
        // Cuts the file at 0, 97, 194 and so on. Even sizeOf has to refuse, although the header
        // may be whole.
        for (std::size_t length = 0; length < bytes.size() - 40; length += 97) {
            EXPECT_FALSE(Image::sizeOf(bytes.substr(0, length))) << path << length;
            EXPECT_FALSE(Image::decode(bytes.substr(0, length))) << path << length;
        }
        files().write(path, bytes.substr(0, bytes.size() / 2));
        EXPECT_FALSE(Sprite::fromFile(path)->getFrame());
    }
    // One report for each sprite file; the direct decode calls add none.
    EXPECT_EQ(broken.size(), 2u);
}

TEST_F(SpriteTest, ASavedImageKeepsItsTranslucentColours) {
    // With opacity multiplied in, this red would be 255 * 102 / 255 = 102, so the comparison fails
    // if that is not undone.
    const Image glass = support::plainImage(2, 2, {255, 0, 0, 102});
    ASSERT_TRUE(glass.save(home.path() + "glass.png"));
    EXPECT_EQ(Image::decode(*files().read(home.path() + "glass.png"))->at(0, 0), glass.at(0, 0));
}

TEST_F(SpriteTest, ParticlesEmitForTheirDurationAndLeaveTheSeedAlone) {
    auto* confetti = addToScene(make<Particles>("res/spine/Player_Won_Confetti.plist"), {960, 1080});
    wait(2);
    EXPECT_GT(confetti->particleCount(), 100);
    EXPECT_LT(drawnBounds().bottom(), 600);
    wait(10);
    EXPECT_EQ(confetti->particleCount(), 0);
    // The shared generator still gives the first number of its seed, so the effect drew nothing
    // from it.
    EXPECT_EQ(rng().next(), Random(seed).next());
}

TEST_F(SpriteTest, ParticlesStayBehindAMovingEmitterAndACutOffFileEmitsNothing) {
    const std::string path = home.path() + "dot.plist";
    // Equal lower and upper bounds take chance out of the recipe, so the particle's place can be
    // worked out.
    const auto range = [](const std::string& key, const std::string& value) {
        return "<key>" + key + "</key><array><real>" + value + "</real><real>" + value + "</real></array>";
    };
    const std::string recipe = "<plist><dict><key>image</key><string>dot.png</string><key>burst</key><real>1</real>" +
                               range("life", "5") + range("speed", "100") + range("scale", "1") + "</dict></plist>";
    support::plainImage(4, 4).save(home.path() + "dot.png");
    files().write(path, recipe);
    Node* emitter = addToScene(make<Particles>(path), {300, 300});
    emitter->setScale(2);
    // The particle is born here, before the emitter moves. In one second it covers 100 * 2 = 200
    // from (300, 300) and must reach (500, 300).
    frames();
    emitter->setPosition({900, 900});
    wait(1);
    EXPECT_THAT(drawnBounds().centre(), IsNear({500, 300}));

    const auto& broken = tolerateBrokenResources();
    // These 120 characters hold the image and burst entries whole and break off inside the range
    // for life.
    files().write(path, recipe.substr(0, 120));
    const Particles* damaged = addToScene(make<Particles>(path));
    frames();
    EXPECT_EQ(damaged->particleCount(), 0);
    EXPECT_EQ(broken.size(), 1u);
}

}  // namespace
}  // namespace engine
