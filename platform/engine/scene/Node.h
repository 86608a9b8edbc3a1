#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Timeline.h"
#include "engine/base/RefCounted.h"
#include "engine/base/Transform.h"
#include "engine/input/Input.h"

namespace engine {

class Agenda;
class DrawList;

/// How a node is drawn: where its own space lies in the world, and its colour and opacity with what it inherits.
struct DrawState {
    Transform transform;
    Colour tint;
};

/// An element of the scene tree. A parent owns its children. A node's own space has its origin at the lower left of
/// its content; the anchor is the point of the content, as a share of its size, that stands at the node's position.
/// Main thread only.
class Node : public RefCounted {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    /// How many nodes exist; after a road and back it is what it was.
    static int liveCount();

    // The tree. Children draw by z-order, negative ones behind their parent, equal ones in the order of arrival.

    /// Keeps the child's z-order. A child that has a parent is taken from it, without cleanup.
    void addChild(Node* child) { addChild(child, child->zOrder_); }
    virtual void addChild(Node* child, int zOrder);
    /// Cleanup stops the actions and timers of the child and all below it; listeners stay.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    virtual void removeAllChildren();
    Node* getParent() const { return parent_; }
    /// In drawing order. Copy the list before adding or removing while you walk it.
    virtual const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
    Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;
    /// The nearest node above this one that is a T.
    template <class T>
    T* findAncestor() const {
        for (Node* node = parent_; node; node = node->parent_) {
            if (auto* found = dynamic_cast<T*>(node)) return found;
        }
        return nullptr;
    }
    /// Whether the node is part of the running scene.
    bool isRunning() const { return running_; }

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getZOrder() const { return zOrder_; }
    void setZOrder(int zOrder);
    /// Orders this node, not its children, against the whole scene, for drawing and for input.
    float getGlobalZOrder() const { return globalZOrder_; }
    virtual void setGlobalZOrder(float zOrder) { globalZOrder_ = zOrder; }

    // Placement.

    Vec2 getPosition() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    virtual Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }
    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    /// Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// Turns the node about its upright axis, in perspective.
    void setRotationY(float degrees) { rotationY_ = degrees; }
    /// Leans the node `zAngle` degrees off the screen's normal, as seen from the direction `xAngle` (-90 is below).
    void setTilt(float zAngle, float xAngle);

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
    /// Around the content, in the parent's space.
    Rect getBoundingBox() const { return toParentTransform().bounds({{}, getContentSize()}); }
    Rect getWorldBounds() const { return toWorldTransform().bounds({{}, getContentSize()}); }
    /// Whether a world point lies on the content.
    bool covers(Vec2 world) const { return Rect{{}, getContentSize()}.contains(toLocal(world)); }
    /// Whether the player sees the node at a world point: it and all above it are visible, and none clips the point.
    bool isExposedAt(Vec2 world) const;

    // Appearance. A hidden node keeps running.

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    int getOpacity() const { return tint_.a; }
    void setOpacity(int opacity);
    Colour getColour() const { return tint_.withAlpha(255); }
    /// Multiplies what the node draws; the colour's alpha is ignored.
    void setColour(Colour colour) { tint_ = colour.withAlpha(tint_.a); }
    /// Whether the children take on this node's opacity, or its colour.
    void setCascadeOpacity(bool cascades) { cascadesOpacity_ = cascades; }
    void setCascadeColour(bool cascades) { cascadesColour_ = cascades; }

    // Actions and timers wait until the node runs, and end with it.

    void runAction(Action action, int tag = kNoTag);
    /// Short for a sequence of a delay and a call.
    void runAfter(float seconds, std::function<void()> callback);
    void stopAllActions();
    void stopActionsByTag(int tag);
    bool hasRunningActions() const;
    /// Calls back every `interval` seconds (0: every frame), first after `firstDelay`, by default one interval.
    /// Scheduling a running timer again adds no second one and does not restart it.
    void schedule(std::string name, float interval, std::function<void()> callback,
                  std::optional<float> firstDelay = {});
    void scheduleOnce(std::string name, float seconds, std::function<void()> callback);
    void unschedule(const std::string& name);
    void unscheduleAll();
    bool isScheduled(const std::string& name) const;

    // Input.

    struct ListenerEntry {
        ListenerId id;
        std::shared_ptr<const InputListener> listener;
    };

    ListenerId addListener(InputListener listener);
    void removeListener(ListenerId id);
    const std::vector<ListenerEntry>& listeners() const { return listeners_; }
    /// Concerns this node's own listeners, not its children's.
    void setListenersPaused(bool paused) { listenersPaused_ = paused; }
    bool areListenersPaused() const { return listenersPaused_; }

    /// Adds the node and all below it to a draw list.
    void render(DrawList& list, const DrawState& parent);
    /// Appends the node and all below it, in tree order from back to front.
    void collect(std::vector<Node*>& nodes);

protected:
    /// The node joined or left the running scene. Overrides call the base.
    virtual void onEnter();
    virtual void onExit();

    /// While set, `animate` is called every frame that the node runs; cleanup does not stop it.
    void setAnimated(bool animated);
    virtual void animate(float /*seconds*/) {}

    /// Draws the node's own content.
    virtual void draw(DrawList&, const DrawState&) {}
    /// Draws the content and the children; overridden by nodes that clip them.
    virtual void drawTree(DrawList& list, const DrawState& state);
    /// Whether the node cuts its children off at a world point.
    virtual bool clipsAway(Vec2 /*world*/) const { return false; }

private:
    friend class Stage;

    void insertChild(Node* child);
    void cleanUp();
    Agenda& agenda();
    bool needsFrames() const;
    void askForFrames();

    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    std::string name_;
    int tag_ = kNoTag;
    int zOrder_ = 0;
    float globalZOrder_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float rotationY_ = 0;
    std::unique_ptr<Transform> tilt_;
    Colour tint_;

    std::unique_ptr<Agenda> agenda_;
    std::vector<ListenerEntry> listeners_;

    bool visible_ = true;
    bool running_ = false;
    bool cascadesOpacity_ = false;
    bool cascadesColour_ = false;
    bool listenersPaused_ = false;
    bool animated_ = false;
    bool getsFrames_ = false;
};

}  // namespace engine
