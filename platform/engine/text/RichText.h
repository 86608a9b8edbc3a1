#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// Text in several fonts and colours, with images and links, from the markup of Markup.h. It is anchored at its
/// centre, and as large as its text or as its box where that is given. The setters return the node, like a label's.
class RichText : public Node {
public:
    RichText(std::string_view markup, const MarkupStyle& defaults);

    /// Lines wrap at the width. A side of 0 follows the text.
    RichText* setBox(Size box);
    /// At first the text hangs from the top left.
    RichText* setAlignment(HAlign horizontal, VAlign vertical = VAlign::Top);
    /// Added to the distance between lines; may be negative.
    RichText* setLineSpacing(float points);
    /// Without a handler, a tapped link opens in the browser.
    RichText* setOnLink(std::function<void(const std::string& address)> onLink);
    /// The same as `setBox`.
    void setContentSize(Size size) override { setBox(size); }

    /// What it says, without tags and images.
    std::string getPlainText() const;

private:
    struct Link {
        WeakPtr<Node> node;
        std::string address;
    };

    void rebuild();
    const Link* linkAt(Vec2 world) const;
    void follow(const Touch& touch);

    std::vector<MarkupSpan> spans_;
    Size box_;
    HAlign horizontal_ = HAlign::Left;
    VAlign vertical_ = VAlign::Top;
    float lineSpacing_ = 0;
    std::function<void(const std::string&)> onLink_;
    /// Holds the labels and sprites, apart from any children that the owner adds.
    RefPtr<Node> body_;
    std::vector<Link> links_;
};

}  // namespace engine
