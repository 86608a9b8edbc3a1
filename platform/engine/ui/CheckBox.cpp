/*
 * Lays a tick over a box and flips the tick's visibility, which is itself the stored state, when a
 * touch ends inside.
 */
#include "engine/ui/CheckBox.h"

namespace engine {

CheckBox::CheckBox(const SpriteFrame& box, SpriteFrame tick) : tick_(make<Sprite>(std::move(tick))) {
    Node::setContentSize(box.size());
    for (Sprite* picture : {make<Sprite>(box), tick_.get()}) {
        picture->setPosition(box.size().centre());
        Node::addChild(picture, -1);
    }
    setSelected(false);
}

void CheckBox::onTouch(TouchPhase phase, const Touch& touch) {
    if (phase != TouchPhase::Ended || !covers(touch.location)) return;
    setSelected(!isSelected());
    // The handler is copied, so it may replace itself while it runs.
    if (const auto onChange = onChange_) onChange(isSelected());
}

}  // namespace engine
