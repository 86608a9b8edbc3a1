#pragma once

#include <functional>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {

/// The finger, or the mouse with its button down. Points are in world space.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

enum class Key {
    Other = 0,
    Back = 6,
    Backspace = 7,
    Delete,
    Enter,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    SelectAll,
    Copy,
    Cut,
    Paste,
};

struct KeyEvent {
    Key key = Key::Other;
    bool shift = false;
    /// Set by a listener to keep the event from those below it.
    bool handled = false;
};

/// What a node listens for; any callback may be empty. Listeners are asked from the topmost drawn node down, whether
/// their node is visible or not.
struct InputListener {
    /// Returns whether it claims the touch, and so hears the rest of it.
    std::function<bool(const Touch&)> touchBegan;
    std::function<void(const Touch&)> touchMoved;
    std::function<void(const Touch&)> touchEnded;
    std::function<void(const Touch&)> touchCancelled;
    /// Whether a claimed touch is kept from the listeners below.
    bool swallowsTouches = true;
    /// Whether the wheel is kept from the listeners below; set it on what covers the screen.
    bool swallowsWheel = false;
    /// Notches are positive away from the player. Returns whether it used them.
    std::function<bool(Vec2 location, Vec2 notches)> wheelTurned;
    std::function<void(KeyEvent&)> keyReleased;
};

using ListenerId = int;

/// A listener that takes every touch and the wheel, so that nothing below its node gets them.
InputListener touchBlocker();

/// What has the keyboard while the player types.
class TextTarget {
public:
    virtual void insertText(const std::string& text) = 0;
    /// Returns whether it used the key; the release of a used key reaches nobody.
    virtual bool pressKey(const KeyEvent& event) = 0;
    virtual void focusLost() = 0;

protected:
    ~TextTarget() = default;
};

}  // namespace engine
