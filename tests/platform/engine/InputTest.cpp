/*
 * Sends touches and keys through the input dispatcher and checks which nodes, buttons and check
 * boxes react. Plain listeners write their name and the touch's phase into a shared list, which
 * shows the order of delivery, while the button adds to a counter. Nodes are added to the scene
 * one after another, and the later ones lie on top and hear first. Several tests change or remove
 * a node while a touch or key is still under way.
 */
#include "engine/input/InputDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "support/Drawing.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using support::plainFrame;
using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public support::EngineTest {
protected:
    Node* addListening(const std::string& name, bool swallows) {
        // The inner lambda copies the name and phase, because it is called long after this
        // function has returned.
        const auto noting = [this, name](const char* phase) {
            return [=, this](const Touch&) { heard.push_back(name + phase); };
        };
        Node* node = addToScene(make<Node>());
        // The listener accepts each touch it is offered, so whether a node hears the end depends
        // just on the order and on who swallows.
        node->addListener({.touchBegan = [](const Touch&) { return true; },
                           .touchEnded = noting(" ended"),
                           .touchCancelled = noting(" cancelled"),
                           .swallowsTouches = swallows});
        return node;
    }

    Button* addButton() {
        auto* button = addToScene(make<Button>(plainFrame(100, 60), plainFrame(100, 60), dimmed()), kSpot);
        button->setOnClick([this] { ++clicks; });
        return button;
    }

    // A size unlike the 100 by 60 of the other two frames lets a test tell from the drawn texture
    // which frame is shown.
    static SpriteFrame dimmed() { return plainFrame(7, 7); }

    static constexpr Vec2 kSpot{400, 300};
    std::vector<std::string> heard;
    int clicks = 0;
};

TEST_F(InputTest, TouchesGoDownFromTheTopUntilOneSwallowsWhateverIsVisible) {
    addListening("bottom", true);
    Node* middle = addListening("middle", true);
    // The top node is hidden but still hears the touch. It swallows nothing, so the touch goes on
    // to the middle one, which keeps it from the bottom.
    addListening("top", false)->setVisible(false);
    tapAt(kSpot);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("top ended", "middle ended"));

    middle->setListenersPaused(true);
    // The node joins the scene first and is then moved under the paused one. Pausing holds for the
    // parent's own listeners and not for the child's, and with the middle node silent the touch
    // reaches the bottom.
    middle->addChild(addListening("child", false));
    input().beginTouch(kSpot);
    input().cancelTouch();
    EXPECT_THAT(heard, ElementsAre("top cancelled", "child cancelled", "bottom cancelled"));
}

TEST_F(InputTest, ATouchKnowsItsStartAndAHandlerMayCancelIt) {
    addListening("below", true);
    Touch seen;
    addToScene(make<Node>())
        ->addListener({.touchBegan = [](const Touch&) { return true; },
                       .touchMoved =
                           [&](const Touch& touch) {
                               seen = touch;
                               // The touch is cancelled from inside its own move handler. The move
                               // to 4 then reaches nobody, so the last touch seen is at 3, came
                               // from 2 and began at 1.
                               if (touch.location.x == 3) input().cancelTouch();
                           },
                       .swallowsTouches = false});
    input().beginTouch({1, 1});
    for (const int x : {2, 3, 4}) input().moveTouch({x, 1});
    EXPECT_THAT(seen, testing::FieldsAre(Vec2(3, 1), Vec2(2, 1), Vec2(1, 1)));
    EXPECT_THAT(heard, ElementsAre("below cancelled"));
}

TEST_F(InputTest, AHandledKeyGoesNoFurtherThoughItsNodeRemovedItself) {
    for (const char* name : {"lower", "upper"}) {
        Node* popup = addToScene(make<Node>());
        popup->addListener({.keyReleased = [=, this](KeyEvent& event) {
            // The node drops out of the scene while its own handler runs, and the handler goes on
            // to use its captures. Both must therefore outlive the call.
            popup->removeFromParent();
            heard.push_back(name);
            event.handled = true;
        }});
    }
    press(Key::Back);
    EXPECT_THAT(heard, ElementsAre("upper"));
}

TEST_F(InputTest, AButtonClicksOnlyWhenEnabledShownAndReleasedOnIt) {
    Button* button = addButton();
    const auto clicksWhen = [&](const std::function<void()>& change) {
        change();
        tapAt(kSpot);
        // Exactly one click counts as success. Setting the counter back to 0 lets the next change
        // be judged by itself, though the button keeps what earlier changes did to it.
        return std::exchange(clicks, 0) == 1;
    };
    EXPECT_TRUE(clicksWhen([&] { button->setBright(false); }));
    // A button that is not bright draws its 7 by 7 frame, yet it still takes clicks. Looks and
    // enabling are separate.
    EXPECT_EQ(support::drawScene().batches().front().material.texture->size(), dimmed().size());
    EXPECT_TRUE(clicksWhen([&] { button->setOpacity(0); }));
    EXPECT_FALSE(clicksWhen([&] { button->setEnabled(false); }));
    button->setEnabled(true);
    EXPECT_FALSE(clicksWhen([&] { stage().runningScene()->setVisible(false); }));
    stage().runningScene()->setVisible(true);
    // The button reaches 50 to each side of its middle, so a point 200 away is off it. Neither
    // leaving before the release nor arriving after the press may click.
    drag(kSpot, kSpot + Vec2{200, 0});
    drag(kSpot + Vec2{200, 0}, kSpot);
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, AButtonPausedUnderTheFingerIsLetGoWithoutAClick) {
    Button* button = addButton();
    button->setPressZoom(true);
    input().beginTouch(kSpot);
    // Holding the button enlarges it from its width of 100. The pause then has to undo the zoom as
    // well as drop the touch, or it would stay enlarged.
    wait(0.2f);
    EXPECT_GT(support::drawnBounds().size.width, 105);
    button->setListenersPaused(true);
    frames();
    input().endTouch(kSpot);
    EXPECT_NEAR(support::drawnBounds().size.width, 100, 0.1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, AButtonsTitleCanBeReplacedMovedAndGivenChildren) {
    Button* button = addButton();
    button->getTitle()->setText("Old");
    button->setTitle(make<Label>("New", "sans-serif", 20));
    button->getTitle()->setPositionX(20);
    button->getTitle()->addChild(make<Label>("!", "sans-serif", 20));
    // Removing the button's children leaves its title in place, together with the title's own
    // child. That child is drawn above its parent and is therefore listed first.
    button->removeAllChildren();
    EXPECT_THAT(shownTexts(), ElementsAre("!", "New"));
    tap("New");
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, ACheckBoxTellsOfTapsOnly) {
    auto* box = addToScene(make<CheckBox>(plainFrame(40, 40), plainFrame(30, 30)), kSpot);
    std::vector<bool> changes;
    box->setOnChange([&](bool selected) { changes.push_back(selected); });
    box->setSelected(true);
    // The press begins on the box and ends at the origin, outside it, so nothing changes. As the
    // box was selected silently before, the first tap reports false and the second true.
    drag(kSpot, {});
    EXPECT_THAT(changes, IsEmpty());
    tap(box);
    tap(box);
    EXPECT_THAT(changes, ElementsAre(false, true));
}

}  // namespace
}  // namespace engine
