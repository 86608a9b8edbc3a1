/*
 * Checks how labels and rich text are laid out, styled and touched, mostly by comparing sizes and
 * positions with one another. The fixture adds text at (900, 500) in size 40, and labelOf finds a
 * label by what it shows. Rich text is made of separate labels for its styles and lines, which is
 * why the tests look up pieces such as "high" on their own.
 */
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "support/Drawing.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr const char* kFont = "fonts/Baloo-Regular.ttf";

class TextTest : public support::EngineTest {
protected:
    Label* addLabel(const std::string& text) { return addToScene(make<Label>(text, kFont, 40), {900, 500}); }

    RichText* addRich(const std::string& markup, Size box = {}) {
        const MarkupStyle defaults{.font = kFont, .size = 40, .linkColour = Colour{1, 2, 3}};
        return addToScene(make<RichText>(markup, defaults), {900, 500})->setBox(box);
    }

    Label* labelOf(const std::string& text) const { return dynamic_cast<Label*>(find(text)); }
};

TEST_F(TextTest, ALabelWrapsAtWordsAndSpillsGrowsOrShrinks) {
    Label* label = addLabel("Spades are always trumps")->setBox({260, 50});
    ASSERT_EQ(label->layout().lines.size(), 3u);
    // "Spades are " is 11 characters long, so "always" opens the second line and the space stays
    // behind on the first.
    EXPECT_EQ(label->layout().lines[1].firstCharacter, 11);
    EXPECT_EQ(label->getContentSize().height, 50);

    const float grown = label->setOverflow(Label::Overflow::GrowHeight)->getContentSize().height;
    EXPECT_GT(grown, 150);
    // Three lines have two gaps, each now 10 tighter.
    EXPECT_EQ(label->setLineSpacing(-10)->getContentSize().height, grown - 20);

    label->setOverflow(Label::Overflow::Shrink);
    const Rect drawn = support::drawnBounds();
    EXPECT_NEAR(drawn.intersection(label->getWorldBounds()).size.height, drawn.size.height, 2);
    EXPECT_LE(drawn.size.width, 262);
}

TEST_F(TextTest, LettersFollowAlignmentKerningAndSpacing) {
    const auto width = [this](const char* text) { return addLabel(text)->getContentSize().width; };
    EXPECT_LT(width("AV"), width("A") + width("V"));
    // The spacing follows the last letter too: 2 * 5 = 10.
    EXPECT_NEAR(addLabel("AV")->setLetterSpacing(5)->getContentSize().width, width("AV") + 10, 0.01);

    Label* label = addLabel("a\nb")->setBox({400, 300})->setAlignment(HAlign::Right, VAlign::Top);
    // Letter 0 sits close to the box's right and top edges, at 400 and 300. Character 1 is the
    // line break, which has no letter to find.
    EXPECT_THAT(*label->letterCentre(0), support::IsNear({389, 275}, 4));
    EXPECT_FALSE(label->letterCentre(1));
}

TEST_F(TextTest, HindiIsShapedAmongLatinAndSuitSignsComeFromAFallbackFace) {
    const auto glyphsOf = [this](const char* text) { return addLabel(text)->layout().lines[0].glyphs; };
    EXPECT_EQ(glyphsOf("Bid क्ष").size(), 5u) << "three characters make one conjunct";
    EXPECT_EQ(glyphsOf("A कि").back().id, glyphsOf("क")[0].id) << "the vowel sign goes before its consonant";
    const auto card = glyphsOf("A♠");
    EXPECT_NE(card[1].face, card[0].face);
    // Glyph 0 is what a font shows for a character it lacks.
    EXPECT_NE(card[1].id, 0u);
    // Neither of the last two bytes is valid UTF-8, and \xE0 also promises two more that are not
    // there. Each still gets a glyph of its own.
    EXPECT_EQ(glyphsOf("a\xFF\xE0").size(), 3u);
}

TEST_F(TextTest, RichTextNestsStylesOnOneBaselineAndBreaksLines) {
    // Spare spaces in and between the attributes must not spoil them, and "big" takes its red from
    // the font tag around it. The br tag and the line feed both start a new line.
    addRich("<font size='34 '  color='#FF0000'>red <font size='60'>big</font></font><br/>plain\nlast");
    EXPECT_THAT(shownTexts(), ElementsAre("last", "plain", "big", "red "));
    EXPECT_EQ(labelOf("red ")->getFontSize(), 34);
    EXPECT_EQ(labelOf("big")->getTextColour(), (Colour{255, 0, 0}));
    EXPECT_EQ(labelOf("plain")->getTextColour(), kWhite);

    const auto start = [this](const char* text) {
        const Label* label = labelOf(text);
        return label->toWorld(label->lineOrigin(label->layout().lines[0]));
    };
    // "big" starts where "red " ends and on the same baseline, though its size is 60 against 34.
    EXPECT_THAT(start("big"), support::IsNear(start("red ") + Vec2{labelOf("red ")->getContentSize().width, 0}));
    EXPECT_THAT(start("last"), support::IsNear(start("plain") - Vec2{0, 40 * TextLayout::kLinePitch}));
}

TEST_F(TextTest, RichTextWrapsWholeWordsAndImagesWithinItsBox) {
    const std::string heart = home.path() + "heart.png";
    ASSERT_TRUE(support::plainImage(8, 8).save(heart));
    // The underline splits "highest" into two labels, yet it is one word and must go to the second
    // line whole. The space before it is dropped at the break, which leaves "Play a".
    RichText* text = addRich(
        "Play a high<u>est</u> <img src='" + heart + "' width='50' height='50'/> Supercalifragilistic", {230, 500});
    text->setAlignment(HAlign::Centre)->setLineSpacing(-10);
    EXPECT_EQ(text->getContentSize(), Size(230, 500));
    EXPECT_THAT(labelOf("Play a")->getWorldBounds().centre(), support::IsNear({900, 725}));
    EXPECT_EQ(labelOf("high")->getWorldBounds().centre().y, 725 - 44);
    EXPECT_EQ(find<Sprite>()->getContentSize(), Size(50, 50));
    EXPECT_LE(support::drawnBounds().size.width, 232);
}

TEST_F(TextTest, OnlyTheLinksOfRichTextTakeTouches) {
    RichText* text = addRich("Read our <a href='https://example.org/t'><u color='#000000' >Terms & Conditions</u></a>");
    int touchesBelow = 0;
    // Takes each touch that gets past the text, since the raised count is above 0. The tap on the
    // plain words arrives here; the tap on the link must not.
    stage().runningScene()->addListener({.touchBegan = [&](const Touch&) { return ++touchesBelow > 0; }});
    EXPECT_EQ(labelOf("Terms & Conditions")->getTextColour(), (Colour{1, 2, 3}));
    tapAt(find("Read our ")->getWorldBounds().centre());
    tap("Terms & Conditions");
    EXPECT_EQ(touchesBelow, 1);

    // With a handler set, the address is no longer opened, so openedUrls keeps its one entry from
    // the first tap. The handler also removes the text during the text's own callback, which must
    // be survived.
    text->setOnLink([&](const std::string&) { text->removeFromParent(); });
    tap("Terms & Conditions");
    EXPECT_FALSE(sees("Read our "));
    EXPECT_THAT(screen.openedUrls, ElementsAre("https://example.org/t"));
}

TEST_F(TextTest, BadMarkupIsHarmlessAndEscapedNamesStayText) {
    const std::string name = "<img src='x'/> & \"Co\"";
    // A bare < stays text, words inside tags with bad sizes or unknown names are kept, and an
    // escaped name comes back exactly.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"<font size='30'>never closed", "never closed"},
        {"1 < 2 <u>so</font>", "1 < 2 so"},
        {"<font size='-4' color='red'>a</font><font size='1e30'>b</font><what>c</what>", "abc"},
        {"<u>" + escapeMarkup(name) + "</u>", name}};
    for (const auto& [markup, text] : cases) EXPECT_EQ(addRich(markup, {300, 0})->getPlainText(), text);
    runningEngine().draw();
}

}  // namespace
}  // namespace engine
