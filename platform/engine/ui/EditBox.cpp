/*
 * Edits a string of whole characters with a caret and an anchor, between which lies the selection.
 * Touches, typed text and keys all end in moveCaret, which lays the field out again; edits by the
 * player pass through replaceSelection on the way, which reports the change. Focus is asked for
 * and given up through the input dispatcher, and focusLost does the clearing up.
 */
#include "engine/ui/EditBox.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/input/InputDispatcher.h"
#include "engine/window/Display.h"

namespace engine {
namespace {

constexpr Colour kPlaceholderColour = kWhite.withAlpha(120);

/// Takes the handler by value, so that it may replace itself.
template <class... Args>
void notify(std::function<void(const Args&...)> handler, const Args&... args) {
    if (handler) handler(args...);
}

}  // namespace

EditBox::EditBox(Size size, const std::string& font, float fontSize, InputMode mode)
    : mode_(mode), label_(make<Label>("", font, fontSize)), placeholder_(make<Label>("", font, fontSize)) {
    placeholder_->setTextColour(kPlaceholderColour)->setOverflow(Label::Overflow::Shrink)->setWrapping(isMultiLine());
    // Anchored at its top left, the label can be placed by its first line however tall the text
    // grows.
    label_->setAnchor({0, 1});
    Node::addChild(placeholder_, 0);
    Node::addChild(label_, 0);
    EditBox::setContentSize(size);
}

void EditBox::setText(const std::string& text) {
    text_ = decodeUtf8(text);
    // Goes round replaceSelection, so `changed` is not reported.
    moveCaret(length(), false);
}

void EditBox::setAlignment(HAlign alignment) {
    alignment_ = alignment;
    arrange();
}

void EditBox::setContentSize(Size size) {
    Node::setContentSize(size);
    arrange();
}

void EditBox::setEnabled(bool enabled) {
    Widget::setEnabled(enabled);
    if (!enabled) endEditing();
}

void EditBox::setVisible(bool visible) {
    Widget::setVisible(visible);
    if (!visible) endEditing();
}

void EditBox::onExit() {
    Widget::onExit();
    endEditing();
}

void EditBox::beginEditing() {
    if (editing_ || !isEnabled()) return;
    input().setFocus(this, this);
    editing_ = true;
    setAnimated(true);
    notify(events_.began);
}

void EditBox::endEditing() {
    // The editing flag is left to focusLost, so that losing the keyboard in another way has the
    // same effects.
    if (editing_) input().setFocus(nullptr, nullptr);
}

void EditBox::focusLost() {
    editing_ = false;
    setAnimated(false);
    // Drops the selection. The flag must be cleared before this, since the layout then scrolls
    // back to the start of the text.
    moveCaret(caret_, false);
    if (isRunning()) notify(events_.ended);
}

void EditBox::onTouch(TouchPhase phase, const Touch& touch) {
    if (phase != TouchPhase::Began && phase != TouchPhase::Moved) return;
    // Taken before editing begins, because the `began` handler may change the text and move the
    // label under the finger.
    const Vec2 point = label_->toLocal(touch.location);
    if (phase == TouchPhase::Began) beginEditing();
    moveCaret(positionNear(point), phase == TouchPhase::Moved);
}

void EditBox::insertText(const std::string& text) {
    // The selected characters are about to go, so they count as room: with a limit of 10, 9
    // characters and 3 selected, 4 fit. The result is negative when setText has exceeded the
    // limit, hence the clamp below.
    const int room = maxLength_ - length() + selectionEnd() - selectionStart();
    const std::u32string added = acceptable(text).substr(0, std::max(room, 0));
    if (!added.empty()) replaceSelection(added);
}

std::u32string EditBox::acceptable(const std::string& text) const {
    std::u32string characters = decodeUtf8(text);
    // Done before the filter, so a line feed becomes a blank that Numeric and Email then drop: a
    // pasted "12\n3" gives "123" in a numeric box.
    if (!isMultiLine()) std::ranges::replace(characters, U'\n', U' ');
    std::erase_if(characters, [this](char32_t character) {
        if (mode_ == InputMode::Numeric) return character < U'0' || character > U'9';
        const bool isControl = (character < U' ' && character != U'\n') || character == U'\x7F';
        return isControl || (mode_ == InputMode::Email && character == U' ');
    });
    return characters;
}

bool EditBox::pressKey(const KeyEvent& event) {
    switch (event.key) {
        // Steps back one character, even inside a cluster, whereas Delete reaches to the next
        // place where the caret can stand.
        case Key::Backspace: eraseTowards(std::max(caret_ - 1, 0)); break;
        case Key::Delete: eraseTowards(destinationOf({Key::Right})); break;
        case Key::Enter: pressEnter(); break;
        case Key::Back:
        case Key::Tab: endEditing(); break;
        case Key::Left:
        case Key::Right:
        case Key::Up:
        case Key::Down:
        case Key::Home:
        case Key::End: moveCaret(destinationOf(event), event.shift); break;
        case Key::SelectAll:
            anchor_ = 0;
            moveCaret(length(), true);
            break;
        case Key::Copy: copySelection(); break;
        case Key::Cut:
            copySelection();
            // Without a selection, the caret's own position makes this erase nothing.
            eraseTowards(caret_);
            break;
        case Key::Paste: insertText(display().clipboardText()); break;
        case Key::Other: break;
    }
    return true;
}

void EditBox::pressEnter() {
    if (isMultiLine()) return insertText("\n");
    endEditing();
    notify(events_.returned);
}

// With "abcd", anchor 1 and caret 3, inserting "X" gives "aXd" and caret 2. The caret moves before
// the report because getText reads the label, which the move brings up to date. The handler gets a
// copy, as it may set the text again.
void EditBox::replaceSelection(std::u32string_view replacement) {
    const int start = selectionStart();
    text_.replace(start, selectionEnd() - start, replacement);
    moveCaret(start + static_cast<int>(replacement.size()), false);
    notify(events_.changed, std::string(getText()));
}

void EditBox::eraseTowards(int position) {
    // Without a selection, one is made up to the position. At either end of the text it stays
    // empty, and `changed` is not reported.
    if (anchor_ == caret_) anchor_ = position;
    if (anchor_ != caret_) replaceSelection({});
}

void EditBox::copySelection() const {
    if (anchor_ == caret_) return;
    display().setClipboardText(encodeUtf8(text_.substr(selectionStart(), selectionEnd() - selectionStart())));
}

int EditBox::destinationOf(const KeyEvent& event) const {
    const Vec2 point = pointOf(caret_);
    const float pitch = label_->getFontSize() * TextLayout::kLinePitch;
    // y grows upwards. From the top line the nearest line is the same one, so the caret stays.
    if (event.key == Key::Up) return positionNear(point + Vec2{0, pitch});
    if (event.key == Key::Down) return positionNear(point - Vec2{0, pitch});
    if (event.key == Key::Home) return positionNear({0, point.y});
    if (event.key == Key::End) return positionNear({label_->getContentSize().width, point.y});

    const bool goesLeft = event.key == Key::Left;
    // A plain arrow collapses the selection to its edge instead of moving on from the caret.
    if (anchor_ != caret_ && !event.shift) return goesLeft ? selectionStart() : selectionEnd();
    // The ends are the fallback when no stop lies further on. With stops at 0, 1, 3 and 4, Right
    // from 1 goes to 3, over a cluster of two characters.
    int destination = goesLeft ? 0 : length();
    for (const Stop& stop : stops()) {
        if (goesLeft && stop.position < caret_) destination = std::max(destination, stop.position);
        if (!goesLeft && stop.position > caret_) destination = std::min(destination, stop.position);
    }
    return destination;
}

void EditBox::moveCaret(int position, bool selects) {
    caret_ = position;
    if (!selects) anchor_ = position;
    // Restarts the blink, so the caret shows at once after each move.
    sinceCaretMoved_ = 0;
    arrange();
}

}  // namespace engine
