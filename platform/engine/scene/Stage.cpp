/*
 * Runs the frame for whatever is on screen. Nodes with work enrol through giveFramesTo and get
 * time in advance; a requested scene waits until swapScenes; render draws the scene and then the
 * overlay. The visible size set by setDesignResolution is what viewport and pixelToWorld divide
 * by, so it has to come first.
 */
#include "engine/scene/Stage.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Agenda.h"
#include "engine/render/DrawList.h"
#include "engine/window/Display.h"

namespace engine {

Stage::Stage() : overlay_(make<Node>()) { overlay_->onEnter(); }

Stage::~Stage() = default;

void Stage::setDesignResolution(Size design, ResolutionPolicy policy) {
    const Size frame = display().frameSize();
    // A 720 by 1280 design with fixed width on a 1080 by 2400 frame becomes 720 by 1600.
    visibleSize_ = policy == ResolutionPolicy::FixedWidth
                       ? Size{design.width, std::round(design.width * frame.height / frame.width)}
                       : Size{std::round(design.height * frame.width / frame.height), design.height};
}

Rect Stage::viewport() const {
    const Size frame = display().frameSize();
    // The smaller ratio lets the whole visible area fit, leaving bars on the other axis.
    const float scale = std::min(frame.width / visibleSize_.width, frame.height / visibleSize_.height);
    return Rect::around(frame.centre(), visibleSize_ * scale);
}

Vec2 Stage::pixelToWorld(Vec2 pixel) const {
    const Rect view = viewport();
    return (pixel - view.origin) * (visibleSize_.width / view.size.width);
}

Rect Stage::safeArea() const {
    const Rect safe = display().safeArea();
    return Rect{pixelToWorld(safe.origin), {}}
        .including(pixelToWorld({safe.right(), safe.top()}))
        .intersection({{}, visibleSize_});
}

std::vector<Node*> Stage::nodesFromTop() const {
    std::vector<Node*> nodes;
    if (scene_) scene_->collect(nodes);
    if (!std::ranges::is_sorted(nodes, {}, &Node::getGlobalZOrder)) {
        // Stable, so nodes of equal global order keep the order they were collected in.
        std::ranges::stable_sort(nodes, {}, &Node::getGlobalZOrder);
    }
    // Collected after sorting, so no global order can lift a scene node above the overlay.
    overlay_->collect(nodes);
    std::ranges::reverse(nodes);
    return nodes;
}

void Stage::giveFramesTo(Node& node) {
    node.getsFrames_ = true;
    busyNodes_.emplace_back(&node);
}

void Stage::advance(float seconds) {
    // The assignment inside the test is needed: it clears the flag of a node that is dropped, so
    // that it can enrol again later.
    std::erase_if(busyNodes_, [](Node* node) { return !node || !(node->getsFrames_ = node->needsFrames()); });
    // Callbacks may enrol more nodes and grow the list, so the loops walk a copy. Newcomers wait
    // for the next frame.
    const std::vector<Node*> due(busyNodes_.begin(), busyNodes_.end());
    for (Node* node : due) {
        if (node->agenda_) node->agenda_->beginFrame();
    }
    for (Node* node : due) {
        // Checked again before each step, since an earlier callback may have taken the node off
        // the stage.
        if (node->running_ && node->agenda_) node->agenda_->advance(seconds);
        if (node->running_ && node->animated_) node->animate(seconds);
    }
}

void Stage::swapScenes() {
    if (!nextScene_) return;
    // Emptied before any scene code runs, so a scene requested during onExit or onEnter is kept
    // for the next swap.
    RefPtr<Node> next = std::move(nextScene_);
    dropScene();
    // Whatever only the scene before held has gone when the next one enters, and may be let go of there.
    RefCounted::sweep();
    scene_ = std::move(next);
    scene_->onEnter();
}

void Stage::dropScene() {
    if (!scene_) return;
    scene_->onExit();
    scene_->cleanUp();
    scene_ = nullptr;
}

void Stage::render(DrawList& list) const {
    if (scene_) scene_->render(list, {});
    // Sorting comes before the overlay is added, which keeps the overlay on top.
    list.sortByDepth();
    overlay_->render(list, {});
}

void Stage::clear() {
    dropScene();
    nextScene_ = nullptr;
    overlay_->removeAllChildren();
}

}  // namespace engine
