/*
 * Plays small skeleton animations and checks bone positions, drawn geometry, track events and the
 * sharing of loaded data. The fixture writes a picture, a JSON document and an atlas to the home
 * folder, loads them by their common path and places the figure at (500, 500). Tests then play or
 * queue animations on numbered tracks, let time pass and compare poses, or the event texts that
 * the listeners collect.
 */
#include "engine/render/Pictures.h"
#include "skeleton/Skeleton.h"
#include "support/Drawing.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using support::IsNear;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kAtlas = "figure.png\n0 0 10 10 small\n0 0 30 30 large\n";
// Keys are time and value, and a bone's x value is added to its rest position: "hold" puts the arm
// at 10 - 50 = -40. Both skins fill the same "card", with areas 10 and 30 wide, so the drawn width
// tells which skin is on.
constexpr std::string_view kDocument = R"({
    "bones": [{"name": "arm", "x": 10}, {"name": "hand", "parent": "arm", "y": 20}],
    "slots": [{"name": "hand", "bone": "hand", "attachment": "card"}],
    "skins": {"default": {"card": "small"}, "royal": {"card": "large"}},
    "animations": {
        "reach": {"duration": 1, "timelines": [{"target": "arm", "property": "x", "keys": [[0, 0], [1, 100]]}]},
        "hold": {"duration": 1, "timelines": [{"target": "arm", "property": "x", "keys": [[0, -50]]}]},
        "turn": {"duration": 1, "timelines": [
            {"target": "arm", "property": "rotation", "keys": [[0, 0, "step"], [0.5, 90]]},
            {"target": "hand", "property": "attachment", "keys": [[0.75, "nothing"]]}]}}})";

class SkeletonTest : public support::EngineTest {
protected:
    void SetUp() override {
        start();
        support::plainImage(32, 32).save(home.path() + "figure.png");
        figure = addToScene(load("figure", kDocument, kAtlas), {500, 500});
        figure->setOnComplete(noting("complete"));
        figure->setOnEnd(noting("end"));
    }

    Skeleton* load(const std::string& name, std::string_view document, std::string_view atlas) {
        files().write(home.path() + name + ".json", document);
        files().write(home.path() + name + ".atlas.txt", atlas);
        return make<Skeleton>(home.path() + name);
    }

    Skeleton::Listener noting(const std::string& what) {
        // An event reads like "complete 3reach"; an empty animation has no name, which leaves "end
        // 5".
        return [this, what](const Skeleton::Event& event) {
            events.push_back(what + ' ' + std::to_string(event.track) + event.animation);
        };
    }

    float armX() { return figure->bonePosition("arm").x; }

    Skeleton* figure = nullptr;
    std::vector<std::string> events;
};

TEST_F(SkeletonTest, CurvesMoveChildBonesAndTheLastPoseHolds) {
    figure->play(0, "reach");
    figure->play(1, "turn");
    wait(0.25f);
    // A quarter of "reach" adds 25 to the arm's 10, while the "step" key holds the rotation at 0
    // until 0.5 s.
    EXPECT_THAT(figure->bonePosition("hand"), IsNear({35, 20}));
    EXPECT_THAT(support::drawnBounds().centre(), IsNear({535, 520}));
    wait(3);
    figure->clearTracks();
    // The arm stands at 10 + 100 = 110, and its quarter turn swings the hand's offset from (0, 20)
    // to (20, 0), which gives 130.
    EXPECT_THAT(figure->bonePosition("hand"), IsNear({130, 0}));
    EXPECT_THAT(support::drawScene().vertices(), IsEmpty());
}

TEST_F(SkeletonTest, AHigherTrackWinsUntilItIsCleared) {
    // The higher track is started first, so its number has to decide and not the order of the
    // calls. Track 0 runs on underneath and is at 10 + 50 = 60 when it shows.
    figure->play(12, "hold");
    figure->play(0, "reach");
    wait(0.5f);
    EXPECT_EQ(armX(), -40);
    figure->clearTrack(12);
    EXPECT_NEAR(armX(), 60, 0.1);
}

TEST_F(SkeletonTest, CompleteFiresAtEveryLoopAndEndWhenTheTrackMovesOn) {
    figure->play(3, "reach", true);
    wait(2.5f);
    // Without a delay the queued animation waits for the running loop to finish at 3 s, hence the
    // third "complete" before "end". Nothing follows "hold", so it gets no "end".
    figure->queue(3, "hold");
    wait(3);
    EXPECT_THAT(events,
                ElementsAre("complete 3reach", "complete 3reach", "complete 3reach", "end 3reach", "complete 3hold"));
}

TEST_F(SkeletonTest, ADelayCountsFromThePreviousStartOrOnAnEmptyTrackFromNow) {
    // "hold" starts at 1 s and "reach" 2 s after that, at 3 s; the last check, at 3.5 s, finds it
    // halfway.
    figure->queue(0, "hold", false, 1);
    figure->queue(0, "reach", false, 2);
    wait(0.9f);
    EXPECT_EQ(armX(), 10);
    wait(2);
    EXPECT_EQ(armX(), -40);
    wait(0.6f);
    EXPECT_NEAR(armX(), 60, 2);
}

TEST_F(SkeletonTest, AnEmptyAnimationOnAnEmptyTrackEndsAfterItsTime) {
    figure->queueEmpty(5, 1);
    wait(0.95f);
    EXPECT_THAT(events, IsEmpty());
    wait(0.1f);
    EXPECT_THAT(events, ElementsAre("end 5"));
}

TEST_F(SkeletonTest, ASkinMayFollowTheAnimationAndAnUnknownOneFallsBack) {
    const auto& broken = tolerateBrokenResources();
    figure->play(0, "hold");
    figure->setSkin("royal");
    figure->setColour({0, 255, 0});
    EXPECT_EQ(support::drawnBounds().size.width, 30);
    EXPECT_EQ(support::drawScene().vertices()[0].premultiplied, (Colour{0, 255, 0}));
    figure->setSkin("absent");
    EXPECT_EQ(support::drawnBounds().size.width, 10);
    EXPECT_THAT(broken, ElementsAre("skin absent"));
}

TEST_F(SkeletonTest, AnAttachmentLiesWithinItsImageWhereverThatIsKept) {
    // A small downloaded image shares a page with others, so it need not start at the texture's corner.
    const SpriteFrame image = pictures().tryFile(home.path() + "figure.png");
    EXPECT_EQ(figure->attachment("card").texture, image.texture);
    EXPECT_EQ(figure->attachment("card").area, (Rect{image.area.origin, {10, 10}}));
    figure->setSkin("royal");
    EXPECT_EQ(figure->attachment("card").area, (Rect{image.area.origin, {30, 30}}));
    EXPECT_FALSE(figure->attachment("nothing"));
}

TEST_F(SkeletonTest, AListenerMayChangeTracksOrRemoveTheNode) {
    const WeakPtr<Skeleton> watched = figure;
    // The listener clears the track that is just reporting and replaces itself while it runs. Its
    // successor removes the node, after which only the weak pointer may be used.
    figure->setOnComplete([this](const Skeleton::Event&) {
        figure->clearTracks();
        figure->play(7, "hold");
        figure->setOnComplete([this](const Skeleton::Event&) { figure->removeFromParent(); });
    });
    figure->play(0, "reach", true);
    wait(1.5f);
    EXPECT_EQ(figure->playing(7), "hold");
    wait(1);
    EXPECT_EQ(watched.get(), nullptr);
}

TEST_F(SkeletonTest, FilesAreParsedOnceAndDamagedOnesAreReported) {
    // The files are now empty, yet loading succeeds because the data parsed for this path in SetUp
    // is used again.
    EXPECT_TRUE(load("figure", "", "")->isLoaded());

    const auto& broken = tolerateBrokenResources();
    // In order: JSON cut short, an atlas whose last name shrinks to "lar" so that "large" is
    // missing, a picture path that leaves the folder, and a bone that is its own parent.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {kDocument.substr(0, 300), kAtlas},
        {kDocument, kAtlas.substr(0, kAtlas.size() - 3)},
        {kDocument, "../figure.png\n"},
        {R"({"bones": [{"name": "a", "parent": "a"}]})", kAtlas}};
    for (const auto& [document, atlas] : cases) {
        Skeleton* damaged = addToScene(load("damaged", document, atlas));
        EXPECT_FALSE(damaged->isLoaded());
        damaged->play(0, "reach");
        frames();
        runningEngine().draw();
    }
    EXPECT_EQ(broken.size(), std::size(cases));
}

TEST_F(SkeletonTest, WhatNoSkeletonShowsLetsItsPictureGoAndIsReadAgainWhenWanted) {
    // A weak pointer lets the test watch the texture without keeping it alive.
    const std::weak_ptr<Texture> page = pictures().file(home.path() + "figure.png").texture;
    const auto release = [] {
        // The parsed data goes first, so that a picture held only by it is already free when the
        // pictures are gone through.
        SkeletonData::releaseUnused();
        pictures().releaseUnused();
    };
    release();
    EXPECT_FALSE(page.expired());

    figure->removeFromParent();
    frames();
    release();
    EXPECT_TRUE(page.expired());
    Skeleton* again = addToScene(make<Skeleton>(home.path() + "figure"), {500, 500});
    EXPECT_TRUE(again->isLoaded());
    EXPECT_EQ(support::drawnBounds(), Rect::around({510, 520}, {10, 10}));
}

}  // namespace
}  // namespace engine
