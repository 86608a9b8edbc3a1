/*
 * Drives actions, named timers and posted tasks through engine time and checks what they leave
 * behind. The fixture puts one bare node in the scene; time then moves by wait, frames or a direct
 * engine step. Callbacks built by note append a letter to a shared string, which thus records both
 * order and count.
 */
#include <thread>

#include "engine/actions/Actions.h"
#include "support/Drawing.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using support::IsNear;

class TimeTest : public support::EngineTest {
protected:
    void SetUp() override {
        start();
        node = addToScene(make<Node>());
    }

    std::function<void()> note(char mark) {
        return [this, mark] { notes += mark; };
    }

    Node* node = nullptr;
    std::string notes;
};

TEST_F(TimeTest, MovesThatRunAtOnceAddUp) {
    // Each move has to add its own increments: after 0.5 s that is 50 + 10 = 60, whereas writing
    // absolute positions would lose one of them.
    node->runAction(moveTo(1, {100, 0}));
    node->runAction(moveBy(0.5f, {10, 50}));
    wait(0.5f);
    EXPECT_THAT(node->getPosition(), IsNear({60, 50}));
    wait(0.5f);
    EXPECT_THAT(node->getPosition(), IsNear({110, 50}));
}

TEST_F(TimeTest, RotateToCorrectsItsWayByOneTurnAtMost) {
    // The start is reduced to within one turn (730 counts as 10); then a way beyond half a turn
    // changes by 360 once: 340 becomes -20, but 1890 only 1530.
    const struct {
        float from, to, halfway, end;
    } cases[] = {{0, 90, 45, 90}, {10, 350, 0, -10}, {730, 20, 15, 20}, {0, 1890, 765, 1530}, {0, -900, -270, -540}};
    for (const auto& each : cases) {
        node->setRotation(each.from);
        node->runAction(rotateTo(1, each.to));
        wait(0.5f);
        EXPECT_NEAR(node->getRotation(), each.halfway, 0.1) << each.to;
        wait(0.5f);
        EXPECT_NEAR(node->getRotation(), each.end, 0.1) << each.to;
    }
}

TEST_F(TimeTest, WhatTakesNoTimeFinishesInItsFirstFrame) {
    node->runAction(sequence(moveTo(0, {5, 5}), delay(-1), eased(ease::backOut, fadeOut(-2)), call(note('a'))));
    // An endless repeat of something instant must yield after one round, or the frame would never
    // finish.
    node->runAction(forever(call(note('b'))));
    frames();
    EXPECT_EQ(node->getPosition(), Vec2(5, 5));
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(notes, "ab");
}

TEST_F(TimeTest, ComposedActionsKeepTheirOrderAndCountEvenInOneLongFrame) {
    // This needs 3 * 0.02 + 0.05 = 0.11 s, so unused time must pass from action to action within
    // the single step of 0.2 s.
    node->runAction(sequence(repeat(3, sequence(delay(0.02f), call(note('r')))),
                             together(sequence(delay(0.01f), call(note('s'))), scaleBy(0.05f, 3)), call(note('e'))));
    runningEngine().step(0.2f);
    EXPECT_EQ(notes, "rrrse");
    EXPECT_EQ(node->getScale(), 3);
    EXPECT_FALSE(node->hasRunningActions());
}

TEST_F(TimeTest, EveryEasingEndsExactlyAndCallsBackOnce) {
    for (const Easing& easing : std::initializer_list<Easing>{
             ease::sineIn, ease::sineOut, ease::sineInOut, ease::backIn, ease::backOut, ease::backInOut, ease::bounceIn,
             ease::bounceOut, ease::exponentialIn, ease::exponentialOut, ease::inOut(3), ease::elasticOut()}) {
        EXPECT_NEAR(easing(0), 0, 0.002);
        EXPECT_NEAR(easing(1), 1, 0.002);
        double value = 0;
        notes.clear();
        // The target is 2^24 + 1, which a float cannot hold, so the tween has to count in double.
        node->runAction(
            eased(easing, sequence(tween(0.5f, 3, 16'777'217, [&](double v) { value = v; }), call(note('x')))));
        wait(0.5f);
        EXPECT_EQ(value, 16'777'217);
        EXPECT_EQ(notes, "x");
    }
}

TEST_F(TimeTest, ACallbackMayStopItsNodesActionsOrRemoveTheNode) {
    node->runAction(sequence(call([&] { node->stopAllActions(); }), call(note('a'))));
    node->runAction(call(note('b')));
    frames(2);
    node->runAction(call(note('c')), 1);
    node->runAction(call(note('d')), 2);
    node->stopActionsByTag(1);
    node->runAction(sequence(removeSelf(), call(note('e'))));
    frames(2);
    EXPECT_EQ(notes, "d");
}

TEST_F(TimeTest, SchedulingARunningTimerAgainAddsNoSecondOne) {
    node->schedule("tick", 1, note('t'));
    wait(0.5f);
    // The timer keeps its phase and fires at 1, 2 and 3 s; a restart would give two ticks, a
    // second timer five.
    node->schedule("tick", 1, note('t'));
    wait(2.5f);
    EXPECT_EQ(notes, "ttt");
}

TEST_F(TimeTest, ATimerCanAskAfterStopAndRearmItself) {
    node->schedule("tick", 0.1f, [&] {
        notes += node->isScheduled("tick") ? 'y' : 'n';
        node->unschedule("tick");
        node->scheduleOnce("tick", 1, [&] { node->scheduleOnce("tick", 1, note('z')); });
    });
    wait(2);
    EXPECT_EQ(notes, "y");
    wait(5);
    EXPECT_EQ(notes, "yz");
}

TEST_F(TimeTest, AStallDoesNotMakeTheGameLeap) {
    node->runAction(moveBy(10, {1000, 0}));
    // At 100 units per second, staying below 50 means that the step of 30 s counts for less than
    // half a second.
    runningEngine().step(30);
    EXPECT_LT(node->getPosition().x, 50);
}

TEST_F(TimeTest, PostedTasksRunInOrderInALaterPass) {
    // A task posted while tasks run waits for the next pass, so b, already queued by then, comes
    // before c.
    post([&] {
        notes += 'a';
        post(note('c'));
    });
    std::thread([&] { post(note('b')); }).join();
    EXPECT_EQ(notes, "");
    frames();
    EXPECT_EQ(notes, "ab");
    frames();
    EXPECT_EQ(notes, "abc");
}

}  // namespace
}  // namespace engine
