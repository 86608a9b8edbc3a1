#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "framework/ZButton.h"
#include "framework/ZLayouter.h"

// The mechanics of making a screen's nodes, so that a screen says only what is its own.
namespace Tarlow {

struct TextStyle {
    struct Outline {
        Colour colour;
        float width;
    };
    struct Shadow {
        Colour colour;
        Vec2 offset;
    };

    int size = 30;
    /// Tints the whole label; `textColour` colours the letters alone.
    Colour colour = kWhite;
    Colour textColour = kWhite;
    Size box = {};
    HAlign align = HAlign::Centre;
    VAlign vAlign = VAlign::Centre;
    bool shrinks = false;
    float lineSpacing = 0;
    Outline outline = {kBlack, 0};
    Shadow shadow = {kBlack.withAlpha(0), {}};

    /// The same style in a box, usually the element's.
    constexpr TextStyle within(Size newBox) const {
        TextStyle style = *this;
        style.box = newBox;
        return style;
    }
};

/// A label of a language key, or of any other text, in the game's font.
Label* label(const std::string& key, const TextStyle& style);
/// A label of what a player wrote, such as a name or a chat message, shown as it stands: it may happen to be a key.
Label* playersWords(const std::string& text, const TextStyle& style);
/// A popup's gold title.
Label* header(const std::string& key, int fontSize);

Sprite* sprite(const std::string& frameName);
/// The frame of the element's own name.
Sprite* sprite(const ZLayer::LayoutData& element);
Sprite* nineSlice(const std::string& frameName, Size size);
Sprite* nineSlice(const ZLayer::LayoutData& element);
/// A popup's gold-trimmed panel of the element's size.
Sprite* panel(const ZLayer::LayoutData& element, bool withSpades = true);

template <class T>
T* addTo(Node* parent, T* node, Vec2 position, int zOrder = 0) {
    node->setPosition(position);
    parent->addChild(node, zOrder);
    return node;
}

/// Places a node at an element and names it after it. A coloured button also takes the element's size.
void fitToElement(Node* node, const ZLayer::LayoutData& element);

template <class T>
T* addTo(Node* parent, T* node, const ZLayer::LayoutData& element, int zOrder = 0) {
    fitToElement(node, element);
    parent->addChild(node, zOrder);
    return node;
}

/// For what starts out of sight: `add(hidden(label(...)), element)`.
template <class T>
T* hidden(T* node) {
    node->setVisible(false);
    return node;
}

template <class T>
T* scaled(T* node, float scale) {
    node->setScale(scale);
    return node;
}

template <class T>
T* sized(T* node, Size size) {
    node->setContentSize(size);
    return node;
}

/// How much taller than 16:9 the screen is, in points.
float extraHeight();

/// Makes a button swell while it is pressed.
ZLayer::ZButton* zooming(ZLayer::ZButton* button);

}  // namespace Tarlow
