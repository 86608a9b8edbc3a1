/*
 * Drives an edit box with taps, drags, key presses, typed text and a clipboard, the way a user
 * would, and checks its text and the events it reports. The fixture's box appends its callbacks to
 * one shared list, so a single comparison covers both which events came and their order. A tap
 * opens editing; Enter, the Back key, a touch elsewhere or removal of the box ends it.
 */
#include "engine/ui/EditBox.h"
#include "support/Drawing.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Mode = EditBox::InputMode;

class EditBoxTest : public support::EngineTest {
protected:
    EditBox* addBox(Mode mode = Mode::SingleLine) {
        // The box is 400 wide around x = 500, so it spans 300 to 700. The drag from 699 to 301 in
        // a later test therefore stays inside it and sweeps over the whole text.
        auto* box = addToScene(make<EditBox>(Size{400, 140}, "fonts/Baloo-Regular.ttf", 40, mode), {500, 500});
        box->setEvents({.began = [this] { events.push_back("began"); },
                        .changed = [this](const std::string& text) { events.push_back(text); },
                        .ended = [this] { events.push_back("ended"); },
                        .returned = [this] { events.push_back("returned"); }});
        return box;
    }

    void pressAll(std::initializer_list<Key> keys, bool shift = false) {
        for (const Key key : keys) press(key, shift);
    }

    std::vector<std::string> events;
};

TEST_F(EditBoxTest, ItTakesTextOnlyBetweenATapAndEnterOrATouchElsewhere) {
    EditBox* box = addBox();
    box->getPlaceholder()->setText("Name");
    type("lost");
    typeInto("Name", "Asha");
    EXPECT_FALSE(sees("Name"));
    press(Key::Enter);
    type("lost");
    tap(box);
    tapAt({10, 10});
    type("lost");
    // Text set by code reports no change, and the disabled box ignores the tap on its middle, so
    // neither adds to the events expected below.
    box->setText("set");
    box->setEnabled(false);
    tapAt({500, 500});
    EXPECT_THAT(events, ElementsAre("began", "Asha", "ended", "returned", "began", "ended"));
}

TEST_F(EditBoxTest, WhileItHasTheKeyboardNoKeyClosesItsPopup) {
    int keysHeard = 0;
    stage().runningScene()->addListener({.keyReleased = [&](KeyEvent&) { ++keysHeard; }});
    EditBox* box = addBox();
    tap(box);
    pressAll({Key::Backspace, Key::Back});
    EXPECT_EQ(keysHeard, 0);
    // Back has ended the editing without being heard by the scene, so this Backspace is the first
    // key that is. The second comes after the box, while being edited, is removed.
    press(Key::Backspace);
    tap(box);
    box->removeFromParent();
    press(Key::Backspace);
    EXPECT_EQ(keysHeard, 2);
}

TEST_F(EditBoxTest, CaretSelectionAndClipboard) {
    EditBox* box = addBox();
    tap(box);
    type("spades");
    // "spades" loses its last letter, then its first, and becomes "pade". Two shifted steps select
    // "pa", the cut leaves "de", and the paste between those letters gives "dpae".
    pressAll({Key::Backspace, Key::Home, Key::Delete});
    EXPECT_EQ(box->getText(), "pade");
    pressAll({Key::Right, Key::Right}, true);
    pressAll({Key::Cut, Key::End, Key::Left, Key::Paste});
    EXPECT_EQ(box->getText(), "dpae");
    drag({699, 500}, {301, 500});
    press(Key::Copy);
    // Copying keeps the selection, so the typed letter replaces the whole text.
    type("x");
    EXPECT_EQ(screen.clipboard, "dpae");
    EXPECT_EQ(box->getText(), "x");
}

TEST_F(EditBoxTest, ModesFilterAndTheLimitCountsCharacters) {
    // In a single line the line break becomes one space and the tab vanishes. The last row has
    // seven letters of three UTF-8 bytes each; six are kept, so the limit of 6 counts characters
    // and not bytes.
    const struct {
        Mode mode;
        const char* pasted;
        const char* kept;
    } cases[] = {{Mode::SingleLine, "a\r\nb\tcdefg", "a bcde"},
                 {Mode::MultiLine, "a\r\nb", "a\nb"},
                 {Mode::Numeric, "code: 12-34", "1234"},
                 {Mode::Email, " a @b.c", "a@b.c"},
                 {Mode::SingleLine, "कखगघचछज", "कखगघचछ"}};
    for (const auto& [mode, pasted, kept] : cases) {
        EditBox* box = addBox(mode);
        box->setMaxLength(6);
        screen.clipboard = pasted;
        tap(box);
        // The second paste replaces everything selected. It gives the same text only if the limit
        // is measured without the selection, since a full box would otherwise have no room.
        pressAll({Key::Paste, Key::SelectAll, Key::Paste});
        EXPECT_EQ(box->getText(), kept);
    }
}

TEST_F(EditBoxTest, TheCaretStepsOverWholeSyllablesAndBetweenLines) {
    EditBox* box = addBox(Mode::MultiLine);
    tap(box);
    // This syllable is two code points, and one step left has to pass both, so "1" lands before
    // it. Up from the empty third line reaches the second, where "2" goes.
    type("कि");
    press(Key::Left);
    type("1");
    pressAll({Key::End, Key::Enter, Key::Enter, Key::Up});
    type("2");
    pressAll({Key::Up, Key::Home});
    type("3");
    EXPECT_EQ(box->getText(), "31कि\n2\n");
}

TEST_F(EditBoxTest, ALongTextShiftsToKeepItsEndInView) {
    for (const Mode mode : {Mode::SingleLine, Mode::MultiLine}) {
        EditBox* box = addBox(mode);
        tap(box);
        for (int i = 0; i < 20; ++i) type("trump ");
        type("x");
        // The cast relies on the box's last child being the label that shows its text. Twenty
        // times six characters put the final "x" at index 120.
        const auto* label = static_cast<Label*>(box->getChildren().back().get());
        EXPECT_TRUE(box->covers(label->toWorld(*label->letterCentre(120))));
        EXPECT_FALSE(box->covers(label->toWorld(*label->letterCentre(0))));
        runningEngine().draw();
    }
}

}  // namespace
}  // namespace engine
