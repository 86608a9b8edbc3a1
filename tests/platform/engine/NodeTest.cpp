/*
 * Checks the scene tree itself: drawing order, conversion between spaces, cascading colour, tilt,
 * scene changes, timers, lifetime and the fit to the window. Nodes are held in three ways here,
 * and the difference matters: a RefPtr keeps a node alive, a WeakPtr tells whether it still is,
 * and a plain pointer leaves it to the tree. Scene changes and the release of removed nodes take
 * effect when frames run, so tests call frames() or wait() before they look.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "support/Drawing.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using support::IsNear;
using testing::ElementsAre;

using NodeTest = support::EngineTest;

Node* addNamed(Node* parent, const std::string& name, int zOrder = 0) {
    auto* node = make<Node>();
    node->setName(name);
    parent->addChild(node, zOrder);
    return node;
}

// Joins the names from the topmost node down, so with names of one letter the text is the drawing
// order read backwards.
std::string namesFromTop() {
    std::string names;
    for (const Node* node : stage().nodesFromTop()) names += node->getName();
    return names;
}

TEST_F(NodeTest, OrdersByLocalZThenArrivalAndByGlobalZOverBoth) {
    Node* parent = addNamed(stage().runningScene(), "P");
    Node* a = addNamed(parent, "a");
    addNamed(parent, "b");
    // A negative order puts this child beneath its own parent, while the others lie above it.
    Node* behind = addNamed(parent, "c", -1);
    EXPECT_EQ(namesFromTop(), "baPc");
    a->setZOrder(1);
    EXPECT_EQ(namesFromTop(), "abPc");
    // A global order of 1 lifts the node over the whole tree, even over its sibling with the
    // higher local order.
    behind->setGlobalZOrder(1);
    EXPECT_EQ(namesFromTop(), "cabP");

    a->setTag(7);
    EXPECT_EQ(parent->getChildByTag(7), a);
    EXPECT_EQ(parent->getChildByName("c"), behind);
    EXPECT_EQ(parent->getChildByName("z"), nullptr);
}

TEST_F(NodeTest, ConvertsThroughAnchorScaleAndClockwiseRotation) {
    Node* parent = addToScene(make<Node>(), {500, 300});
    parent->setContentSize({100, 40});
    parent->setAnchor({0.5f, 0.5f});
    parent->setScale(2);
    parent->setRotation(90);
    Node* child = addNamed(parent, "child");
    child->setPosition({100, 20});
    // The child lies 50 to the right of the parent's anchor at (50, 20). Doubled, that is 100, and
    // a quarter turn clockwise points it down: 300 - 100 = 200. Going back, 20 further down is 10
    // along the child's x axis.
    EXPECT_THAT(child->toWorld({}), IsNear({500, 200}));
    EXPECT_THAT(child->toLocal({500, 180}), IsNear({10, 0}));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenAsked) {
    Node* parent = addToScene(make<Node>());
    parent->addChild(make<ColourLayer>(kWhite));
    parent->setOpacity(51);
    parent->setColour({255, 0, 0});
    const auto painted = [] { return support::drawScene().vertices().front().premultiplied; };
    EXPECT_EQ(painted(), kWhite);
    parent->setCascadeOpacity(true);
    // An opacity of 51 is a fifth of 255, and the vertex colours are premultiplied, so white
    // becomes 51 in all four channels. Adding red then clears green and blue but leaves alpha.
    EXPECT_EQ(painted(), (Colour{51, 51, 51, 51}));
    parent->setCascadeColour(true);
    EXPECT_EQ(painted(), (Colour{51, 0, 0, 51}));
}

TEST_F(NodeTest, TiltAndTurnForeshortenChildrenAndSurviveMovesAndScaling) {
    Node* table = addToScene(make<Node>());
    Node* card = addNamed(table, "card");
    table->setTilt(40, -90);
    table->runAction(together(moveTo(0.1f, {900, 500}), scaleTo(0.1f, 2)));
    wait(0.2f);
    // The width is measured in world units between two points 100 apart on the card, so the
    // doubled scale gives 200 on its middle line. Lines higher up lie farther away and come out
    // narrower, lower ones wider.
    const auto widthAt = [&](float y) { return card->toWorld({50, y}).x - card->toWorld({-50, y}).x; };
    EXPECT_NEAR(widthAt(0), 200, 0.1);
    EXPECT_LT(widthAt(100), 190);
    EXPECT_GT(widthAt(-100), 210);
    EXPECT_THAT(card->toLocal(card->toWorld({30, 70})), IsNear({30, 70}));

    table->setTilt(0, 0);
    // Half a turn about the vertical axis swaps left and right, which makes the width negative.
    table->setRotationY(180);
    EXPECT_NEAR(widthAt(0), -200, 0.1);
}

TEST_F(NodeTest, ASceneTakesOverAfterTheFrameAndItsTimersWaitForThat) {
    const WeakPtr<Node> first = stage().runningScene();
    const RefPtr<Node> next = make<Layer>();
    int calls = 0;
    // Both timers are set on a scene that is not running, so the second that passes below doesn't
    // count towards them.
    next->runAfter(0.5f, [&] { ++calls; });
    next->schedule("tick", 0.5f, [&] { ++calls; });
    wait(1);
    stage().showScene(next);
    // The request alone changes nothing. The old scene stays until the frame is over and is freed
    // after that, as the weak pointer shows.
    EXPECT_EQ(stage().runningScene(), first.get());
    frames();
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_EQ(calls, 0);

    next->setVisible(false);
    wait(0.5f);
    // Both timers fire although the scene is hidden. Once it is replaced, the repeating one stops
    // too, while the RefPtr keeps the scene itself alive.
    EXPECT_EQ(calls, 2);
    stage().showScene(make<Layer>());
    wait(2);
    EXPECT_EQ(calls, 2);
}

TEST_F(NodeTest, CleanupStopsActionsAndTimersButKeepsListeners) {
    for (const bool cleanup : {true, false}) {
        std::vector<std::string> heard;
        const RefPtr<Node> node = addToScene(make<Node>());
        addNamed(node, "child")->runAfter(0.1f, [&] { heard.push_back("action"); });
        node->scheduleOnce("timer", 0.2f, [&] { heard.push_back("timer"); });
        node->addListener({.keyReleased = [&](KeyEvent&) { heard.push_back("key"); }});
        // The RefPtr keeps the node alive outside the tree. There it hears no key and its clocks
        // stand still, so all that is expected comes after it is added again.
        node->removeFromParent(cleanup);
        press(Key::Back);
        wait(1);

        addToScene(node.get());
        wait(1);
        press(Key::Back);
        using Texts = std::vector<std::string>;
        EXPECT_EQ(heard, (cleanup ? Texts{"key"} : Texts{"action", "timer", "key"}));
        node->removeFromParent();
    }
}

TEST_F(NodeTest, ANodeOutlivesItsHandlerAndLetsGoOfChildrenThatAreHeld) {
    Node* parent = addToScene(make<Node>());
    const WeakPtr<Node> watched = parent;
    const RefPtr<Node> child = addNamed(parent, "child");
    parent->runAction(call([&] {
        // The action removes the node that runs it. The node has to live until the handler returns
        // and is freed by the end of the frames below.
        parent->removeFromParent();
        EXPECT_EQ(watched.get(), parent);
    }));
    frames();
    EXPECT_EQ(watched.get(), nullptr);
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_TRUE(addToScene(child.get())->isRunning());
}

TEST_F(NodeTest, TheDesignResolutionFollowsTheFrameAndItsCutOut) {
    screen.frame = {1600, 720};
    screen.leftInset = 60;
    stage().setDesignResolution({1920, 1080}, ResolutionPolicy::FixedHeight);
    // The height of 720 pixels is mapped to 1080 units, a factor of 1.5. The width becomes 1600 *
    // 1.5 = 2400 and the inset of 60 becomes 90, which leaves 2310.
    EXPECT_EQ(visibleSize(), Size(2400, 1080));
    EXPECT_EQ(stage().safeArea(), (Rect{{90, 0}, {2310, 1080}}));

    screen.frame = {1200, 900};
    stage().setDesignResolution({1920, 1080}, ResolutionPolicy::FixedWidth);
    // Here 1200 pixels are mapped to 1920 units, so a height of 900 gives 1440.
    EXPECT_EQ(visibleSize(), Size(1920, 1440));
    // The frame changes without a new design resolution. The view keeps its shape, 1200 pixels
    // wide at this height, and sits between bars of (2000 - 1200) / 2 = 400.
    screen.frame = {2000, 900};
    EXPECT_THAT(stage().pixelToWorld({400, 900}), IsNear({0, 1440})) << "a reshaped window is letterboxed";
}

TEST_F(NodeTest, TheApplicationHearsOfTheBackgroundOncePerChange) {
    struct Recorder : Application {
        bool onLaunch() override { return true; }
        void onEnterBackground() override { heard.push_back("background"); }
        void onEnterForeground() override { heard.push_back("foreground"); }
        std::vector<std::string> heard;
    } application;
    start(application);
    // The first false and the second true repeat the current state and are not reported. Stopping
    // the engine adds no report either.
    for (const bool minimised : {false, true, true, false}) runningEngine().setInBackground(minimised);
    stop();
    EXPECT_THAT(application.heard, ElementsAre("background", "foreground"));
}

}  // namespace
}  // namespace engine
