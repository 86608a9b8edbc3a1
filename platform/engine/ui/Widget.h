#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A control. Unlike a bare listener it takes only touches that begin on it while it can be seen there, and
/// while it and the widgets around it are enabled; its opacity does not matter.
class Widget : public Node {
public:
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    /// Whether touches on it are kept from what lies below. They are by default.
    void setSwallowsTouches(bool swallows);

protected:
    enum class TouchPhase { Began, Moved, Ended, Cancelled };

    Widget();

    bool respondsAt(Vec2 world) const;
    virtual void onTouch(TouchPhase phase, const Touch& touch) = 0;
    /// Hears a touch that a widget inside this one holds, before that widget does. Returning true takes the touch
    /// over: the holder and the widgets between get a cancel, and the rest of the touch comes here only.
    virtual bool interceptTouch(TouchPhase, const Touch&) { return false; }
    void onExit() override;

private:
    void listen(bool swallows);
    void route(TouchPhase phase, const Touch& touch);

    ListenerId listener_ = 0;
    bool enabled_ = true;
    bool holdsTouch_ = false;
    WeakPtr<Widget> interceptor_;
    Touch lastTouch_;
};

}  // namespace engine
