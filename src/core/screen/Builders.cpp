/*
 * Builds the labels, sprites, panels and headers that screens are made of, and fits nodes to
 * layout elements. The overloads that take an element read its frame name, size or position and
 * hand over to the ones that take plain values. A label gets its base colours first and its
 * optional effects last, so that a style's own outline and shadow win.
 */
#include "core/screen/Builders.h"

#include "core/GameController.h"
#include "engine/scene/Stage.h"
#include "framework/ZLabel.h"

namespace Tarlow {
namespace {

// Weighs the channels by how bright they look, on a scale from 0 to 255. Pure red gives 76.5 and
// counts as dark; pure green gives about 150 and does not.
bool isDark(Colour colour) { return 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b < 110; }

}  // namespace

Label* label(const std::string& key, const TextStyle& style) {
    Label* text = ZLayer::ZLabel::createWithMultiLang(key, kGameFont, style.size, style.box, style.align, style.vAlign);
    text->setColour(style.colour);
    text->setTextColour(style.textColour)->setLineSpacing(style.lineSpacing);
    // The black outline and shadow that Hindi labels come with would drown dark letters.
    if (isDark(style.colour * style.textColour)) text->setOutline(kBlack, 0)->setShadow(kBlack.withAlpha(0), {});
    if (style.shrinks) text->setOverflow(Label::Overflow::Shrink);
    // This has to follow the removal above, so that dark text can still have an outline that its
    // style asks for.
    if (style.outline.width > 0) text->setOutline(style.outline.colour, style.outline.width);
    if (style.shadow.colour.a > 0) text->setShadow(style.shadow.colour, style.shadow.offset);
    return text;
}

// The words are set after the label is built, not passed as its key, so they are not looked up as
// one.
Label* playersWords(const std::string& text, const TextStyle& style) { return label("", style)->setText(text); }

Label* header(const std::string& key, int fontSize) { return game().createPopupHeader(key, {}, fontSize); }

Sprite* sprite(const std::string& frameName) { return Sprite::fromFrame(frameName); }

Sprite* sprite(const ZLayer::LayoutData& element) { return sprite(element.frameName()); }

Sprite* nineSlice(const std::string& frameName, Size size) {
    Sprite* stretched = sprite(frameName);
    stretched->setNineSlice();
    stretched->setContentSize(size);
    return stretched;
}

Sprite* nineSlice(const ZLayer::LayoutData& element) { return nineSlice(element.frameName(), element.size); }

Sprite* panel(const ZLayer::LayoutData& element, bool withSpades) {
    return game().createPopupBG(element.position, element.size, withSpades);
}

void fitToElement(Node* node, const ZLayer::LayoutData& element) {
    node->setPosition(element.position);
    // A node that named itself keeps its name, as the dealer does.
    if (node->getName().empty()) node->setName(element.name);
    auto* button = dynamic_cast<Button*>(node);
    // A button that already has a size, for instance through `sized`, is left as it is.
    if (button && button->getContentSize().isEmpty()) button->setContentSize(element.size);
}

// Negative on a screen lower than 1080 points; a height of 1200 gives 120.
float extraHeight() { return visibleSize().height - 1080; }

ZLayer::ZButton* zooming(ZLayer::ZButton* button) {
    button->setPressZoom(true);
    return button;
}

}  // namespace Tarlow
