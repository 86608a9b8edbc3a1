#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A field to type in, without a background. A tap gives it the keyboard; Enter, Escape or a touch elsewhere takes it
/// away. While it has the keyboard, no key reaches the listeners.
class EditBox : public Widget, private TextTarget {
public:
    /// Only MultiLine wraps and takes Enter as a line feed. Numeric takes digits only, and Email no blanks.
    enum class InputMode { SingleLine, MultiLine, Numeric, Email };

    /// Any may be empty. They tell of what the player does, never of `setText`.
    struct Events {
        std::function<void()> began;
        std::function<void(const std::string& text)> changed;
        std::function<void()> ended;
        /// Enter was pressed; it follows `ended`.
        std::function<void()> returned;
    };

    EditBox(Size size, const std::string& font, float fontSize, InputMode mode = InputMode::SingleLine);

    const std::string& getText() const { return label_->getText(); }
    /// Shows the text as it is, even one that could not be typed.
    void setText(const std::string& text);
    /// In characters.
    void setMaxLength(int length) { maxLength_ = length; }
    void setTextColour(Colour colour) { label_->setTextColour(colour); }
    void setAlignment(HAlign alignment);
    /// Shows while the box is empty. Give it its text, and its own size or colour.
    Label* getPlaceholder() const { return placeholder_; }
    void setEvents(Events events) { events_ = std::move(events); }

    bool isEditing() const { return editing_; }
    void beginEditing();
    void endEditing();

    void setContentSize(Size size) override;
    void setEnabled(bool enabled) override;
    void setVisible(bool visible) override;

protected:
    void onTouch(TouchPhase phase, const Touch& touch) override;
    void onExit() override;
    void animate(float seconds) override { sinceCaretMoved_ += seconds; }
    void draw(DrawList& list, const DrawState& state) override;
    void drawTree(DrawList& list, const DrawState& state) override;

private:
    // Editing. Positions count characters.
    void insertText(const std::string& text) override;
    bool pressKey(const KeyEvent& event) override;
    void focusLost() override;
    std::u32string acceptable(const std::string& text) const;
    void replaceSelection(std::u32string_view replacement);
    void eraseTowards(int position);
    void copySelection() const;
    void pressEnter();
    /// Where an arrow, Home or End takes the caret.
    int destinationOf(const KeyEvent& event) const;
    void moveCaret(int position, bool selects);
    int length() const { return static_cast<int>(text_.size()); }
    int selectionStart() const { return std::min(caret_, anchor_); }
    int selectionEnd() const { return std::max(caret_, anchor_); }

    // Showing. Points are in the label's space.
    struct Stop {
        int position;
        /// The middle of a caret that stands there.
        Vec2 point;
    };

    bool isMultiLine() const { return mode_ == InputMode::MultiLine; }
    /// Where the caret can stand: between clusters, and at the ends of the lines.
    std::vector<Stop> stops() const;
    Vec2 pointOf(int position) const;
    int positionNear(Vec2 point) const;
    void arrange();

    InputMode mode_;
    HAlign alignment_ = HAlign::Left;
    int maxLength_ = 10'000;
    Events events_;
    RefPtr<Label> label_;
    RefPtr<Label> placeholder_;

    std::u32string text_;
    int caret_ = 0;
    /// The selection's other end; the caret's position when there is none.
    int anchor_ = 0;
    bool editing_ = false;
    float sinceCaretMoved_ = 0;
    /// How far a text that does not fit is shifted to keep the caret in view.
    float scroll_ = 0;
};

}  // namespace engine
