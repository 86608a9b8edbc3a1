/*
 * Draws a button as a face and a title inside one body node, and turns touches into clicks.
 * Touches set the pressed state, which together with brightness selects the frame and drives the
 * zoom. The body is scaled as a whole, so children added to the button itself don't swell.
 */
#include "engine/ui/Button.h"

#include "engine/actions/Actions.h"

namespace engine {
namespace {

constexpr float kPressedScale = 1.08f;
constexpr float kZoomTime = 0.05f;
constexpr float kDefaultTitleSize = 30;

}  // namespace

// The order matters: the title must exist before the size is set, which centres it, and the frames
// must be in place before their size is read.
Button::Button(SpriteFrame normal, SpriteFrame pressed, SpriteFrame dimmed)
    : body_(make<Node>()), face_(make<Sprite>()) {
    body_->setAnchor({0.5f, 0.5f});
    body_->setCascadeOpacity(true);
    body_->setCascadeColour(true);
    body_->addChild(face_);
    Node::addChild(body_, -1);
    setTitle(make<Label>("", "sans-serif", kDefaultTitleSize));
    setFrames(std::move(normal), std::move(pressed), std::move(dimmed));
    Button::setContentSize(normal_.size());
}

void Button::setFrames(SpriteFrame normal, SpriteFrame pressed, SpriteFrame dimmed) {
    normal_ = std::move(normal);
    pressedFrame_ = std::move(pressed);
    dimmed_ = std::move(dimmed);
    showFrame();
}

void Button::setBright(bool bright) {
    bright_ = bright;
    showFrame();
}

void Button::setEnabled(bool enabled) {
    Widget::setEnabled(enabled);
    setBright(enabled);
}

void Button::setContentSize(Size size) {
    Node::setContentSize(size);
    body_->setContentSize(size);
    face_->setContentSize(size);
    for (Node* part : std::initializer_list<Node*>{body_, face_, title_}) part->setPosition(size.centre());
}

void Button::setNineSlice(std::optional<Rect> centre) {
    nineSlice_ = true;
    const Size frame = normal_.size();
    if (!centre || frame.isEmpty()) return face_->setNineSlice();
    // The frame's shares count upwards while the given pixels count down, hence the subtraction:
    // with a frame 40 high, a top() of 30 gives 0.25.
    face_->setNineSlice({{centre->left() / frame.width, 1 - centre->top() / frame.height},
                         {centre->size.width / frame.width, centre->size.height / frame.height}});
}

void Button::setGlobalZOrder(float zOrder) {
    Node::setGlobalZOrder(zOrder);
    face_->setGlobalZOrder(zOrder);
    title_->setGlobalZOrder(zOrder);
}

void Button::setTitle(Label* title) {
    body_->removeChild(title_);
    title_ = title;
    title->setPosition(Node::getContentSize().centre());
    body_->addChild(title);
}

void Button::removeAllChildren() {
    // Walks a copy, because removing a child changes the list.
    for (Node* child : std::vector(getChildren())) {
        if (child != body_) removeChild(child);
    }
}

void Button::onTouch(TouchPhase phase, const Touch& touch) {
    const bool inside = covers(touch.location);
    // Sliding off the button releases it and sliding back presses it again; the click depends just
    // on where the touch ends.
    setPressed(inside && (phase == TouchPhase::Began || phase == TouchPhase::Moved));
    if (phase != TouchPhase::Ended || !inside) return;
    // Copied, so that the handler may replace itself.
    if (const auto onClick = onClick_) onClick();
}

void Button::setPressed(bool pressed) {
    // Repeated moves inside change nothing, so they don't restart the zoom.
    if (std::exchange(pressed_, pressed) == pressed) return;
    showFrame();
    body_->stopAllActions();
    body_->setScale(1);
    if (zooms_ && pressed) body_->runAction(scaleTo(kZoomTime, kPressedScale));
}

// Dimmed wins over pressed, as a button that is not bright can still be pressed.
void Button::showFrame() { face_->setFrame(!bright_ ? dimmed_ : pressed_ ? pressedFrame_ : normal_); }

}  // namespace engine
