#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Which side of the design size fills the frame; the other follows the frame's shape.
enum class ResolutionPolicy { FixedWidth, FixedHeight };

/// What is on the screen: the running scene, the overlay above it, and the space they are laid out in.
class Stage {
public:
    Stage();
    ~Stage();

    /// Fixes the visible size from the frame as it is now. A window that is reshaped later shows it letterboxed.
    void setDesignResolution(Size design, ResolutionPolicy policy);
    Size visibleSize() const { return visibleSize_; }
    /// The part of the visible area that no cut-out covers.
    Rect safeArea() const;
    /// Where the visible area lies in the frame, in pixels.
    Rect viewport() const;
    Vec2 pixelToWorld(Vec2 pixel) const;

    /// The scene takes over after the current frame.
    void showScene(Node* scene) { nextScene_ = scene; }
    Node* runningScene() const { return scene_; }
    /// Stays through every change of scene, is drawn above it and hears input first. The host shows its notices here.
    Node* overlay() const { return overlay_; }

    /// Every running node, the topmost drawn first.
    std::vector<Node*> nodesFromTop() const;

    // The engine's frame.
    void advance(float seconds);
    void swapScenes();
    void render(DrawList& list) const;
    /// Takes everything off the stage.
    void clear();

private:
    friend class Node;

    void giveFramesTo(Node& node);
    void dropScene();

    Size visibleSize_;
    RefPtr<Node> scene_;
    RefPtr<Node> nextScene_;
    RefPtr<Node> overlay_;
    std::vector<WeakPtr<Node>> busyNodes_;
};

Stage& stage();
inline Size visibleSize() { return stage().visibleSize(); }
inline Vec2 visibleCentre() { return visibleSize().centre(); }

}  // namespace engine
