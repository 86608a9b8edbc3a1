#pragma once

#include <functional>

#include "framework/Guard.h"

namespace ZServer {

/// Holds the one handler of a notification; the latest assignment wins. A handler ends with its owner, so nobody has to
/// clear a slot when dying, and nobody can clear a successor's by mistake. Main thread only.
template <class... Args>
class Slot {
public:
    using Handler = std::function<void(Args...)>;

    /// The callback is a member function of the owner, or anything callable.
    template <class Owner, class Callback>
    void assign(Owner* newOwner, Callback callback) {
        handler = ZLayer::ifAlive(newOwner, std::move(callback));
        owner = newOwner;
    }

    /// For a handler that lasts as long as the game.
    void assign(Handler lasting) {
        handler = std::move(lasting);
        owner = nullptr;
    }

    /// Stops listening early, unless somebody else has taken the slot over.
    void release(const engine::Watchable* formerOwner) {
        if (owner == formerOwner) assign(nullptr);
    }

    void operator()(Args... arguments) const {
        // A copy, so that the handler may change its own slot.
        if (const Handler running = handler) running(arguments...);
    }

private:
    Handler handler;
    engine::WeakPtr<const engine::Watchable> owner;
};

}  // namespace ZServer
