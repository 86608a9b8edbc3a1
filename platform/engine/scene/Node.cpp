/*
 * Keeps the scene tree and walks it to enter or leave the running scene, to place, draw and
 * collect nodes. Child lists are kept sorted by z-order on insertion, so drawing and collecting
 * can split them at zero: negative children, the node itself, then the rest. Transforms and tints
 * are multiplied down from the parent at each render, not stored. Running starts with `onEnter`
 * and ends with `onExit`, which both pass down through the children.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/actions/Agenda.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

int liveNodes = 0;
ListenerId lastListenerId = 0;

}  // namespace

Node::Node() { ++liveNodes; }

Node::~Node() {
    // A child held elsewhere outlives its parent and must not keep a dangling pointer to it.
    for (Node* child : children_) child->parent_ = nullptr;
    --liveNodes;
}

int Node::liveCount() { return liveNodes; }

void Node::addChild(Node* child, int zOrder) {
    child->removeFromParent(false);
    child->parent_ = this;
    child->zOrder_ = zOrder;
    insertChild(child);
    if (running_) child->onEnter();
}

void Node::insertChild(Node* child) {
    // The upper bound puts a newcomer after its equals: z-order 0 among 0, 0 and 1 goes to index
    // 2.
    const auto place =
        std::ranges::upper_bound(children_, child->zOrder_, {}, [](Node* node) { return node->zOrder_; });
    children_.insert(place, child);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    if (child->running_) child->onExit();
    if (cleanup) child->cleanUp();
    child->parent_ = nullptr;
    // Erased last, as the list may hold the final reference to the child, which is used until
    // here.
    std::erase(children_, child);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->Node::removeChild(this, cleanup);
}

void Node::removeAllChildren() {
    for (Node* child : std::vector(getChildren())) child->removeFromParent();
}

Node* Node::getChildByName(std::string_view name) const {
    const auto child = std::ranges::find_if(getChildren(), [name](Node* node) { return node->name_ == name; });
    return child == getChildren().end() ? nullptr : child->get();
}

Node* Node::getChildByTag(int tag) const {
    const auto child = std::ranges::find_if(getChildren(), [tag](Node* node) { return node->tag_ == tag; });
    return child == getChildren().end() ? nullptr : child->get();
}

void Node::setZOrder(int zOrder) {
    if (std::exchange(zOrder_, zOrder) == zOrder || !parent_) return;
    std::erase(parent_->children_, this);
    parent_->insertChild(this);
}

void Node::onEnter() {
    running_ = true;
    askForFrames();
    // The copy keeps the walk valid and the children alive while a handler changes the tree; the
    // check skips those it removed or already entered.
    for (Node* child : std::vector(children_)) {
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit() {
    running_ = false;
    for (Node* child : std::vector(children_)) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

void Node::setTilt(float zAngle, float xAngle) { tilt_ = std::make_unique<Transform>(Transform::tilt(zAngle, xAngle)); }

Transform Node::toParentTransform() const {
    Transform transform = Transform::placement(position_, rotation_, scale_);
    if (tilt_) transform = transform * *tilt_;
    if (rotationY_ != 0) transform = transform * Transform::turn(rotationY_);
    const Size size = getContentSize();
    // The rightmost factor acts first: an anchor of (0.5, 0.5) on a 100 by 40 node shifts it by
    // (-50, -20), so that scale, rotation, turn and tilt pivot on its centre.
    return transform * Transform::placement({-anchor_.x * size.width, -anchor_.y * size.height});
}

Transform Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

bool Node::isExposedAt(Vec2 world) const {
    return visible_ && (!parent_ || (!parent_->clipsAway(world) && parent_->isExposedAt(world)));
}

void Node::setOpacity(int opacity) { tint_ = tint_.withAlpha(std::clamp(opacity, 0, 255)); }

ListenerId Node::addListener(InputListener listener) {
    listeners_.push_back({++lastListenerId, std::make_shared<const InputListener>(std::move(listener))});
    return lastListenerId;
}

void Node::removeListener(ListenerId id) {
    std::erase_if(listeners_, [id](const ListenerEntry& entry) { return entry.id == id; });
}

void Node::render(DrawList& list, const DrawState& parent) {
    if (visible_) drawTree(list, {parent.transform * toParentTransform(), parent.tint * tint_});
}

void Node::drawTree(DrawList& list, const DrawState& state) {
    // Neutral unless it cascades: a node at alpha 128 hands down 255 by default, and 128 once its
    // opacity cascades.
    const Colour handedDown = (cascadesColour_ ? state.tint : kWhite).withAlpha(cascadesOpacity_ ? state.tint.a : 255);
    const DrawState forChildren{state.transform, handedDown};

    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->render(list, forChildren);
    // Set only now, because the children behind may have set depths of their own.
    list.setDepth(globalZOrder_);
    if (state.tint.a > 0) draw(list, state);
    for (; child != children_.end(); ++child) (*child)->render(list, forChildren);
}

// Hidden nodes are included, unlike in drawing.
void Node::collect(std::vector<Node*>& nodes) {
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->collect(nodes);
    nodes.push_back(this);
    for (; child != children_.end(); ++child) (*child)->collect(nodes);
}

}  // namespace engine
