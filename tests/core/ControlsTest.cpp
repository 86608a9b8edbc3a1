/*
 * Puts a list and a text field into an empty scene and works them as a player would, by scrolling
 * and typing.
 */
#include "core/screen/Controls.h"
#include "core/screen/Screen.h"
#include "support/GameTest.h"

namespace Tarlow {
namespace {

using ControlsTest = support::GameTest;

TEST_F(ControlsTest, AListAndAFieldAreCentredWhereTheyAreAddedAndWork) {
    launchEmpty();
    Node* scene = stage().runningScene();
    ListView* list = addTo(scene, listView({600, 300}), Vec2{900, 600});
    // Thirty rows of 80 make 2400, in a view only 300 high, so the last row starts out of sight.
    for (int i = 0; i < 30; ++i) list->addRow(label(std::to_string(i), {}), {600, 80});
    EXPECT_EQ(list->getWorldBounds(), Rect::around({900, 600}, {600, 300}));
    EXPECT_FALSE(sees("29"));
    scrollTo("29");
    EXPECT_FALSE(sees("0"));

    const FieldStyle codeStyle{.maxLength = 4, .mode = EditBox::InputMode::Numeric};
    EditBox* code = addTo(scene, editBox({400, 70}, "Code", codeStyle), Vec2{900, 300});
    // The numeric mode drops the mark and the space, and the limit of 4 then cuts 12345.
    typeInto("Code", "#12 345");
    EXPECT_EQ(code->getText(), "1234");
}

}  // namespace
}  // namespace Tarlow
