#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/base/WeakPtr.h"
#include "framework/Vocabulary.h"

// Callbacks that may outlive their owner. The callback is a member function of the owner, or anything callable.
namespace ZLayer {

class ZScene;

/// The busy overlay as it stood when a request went out.
class LoaderClaim {
public:
    LoaderClaim();
    /// Hides the overlay, unless somebody has raised it again since.
    void abandon() const;

private:
    WeakPtr<ZScene> scene;
    std::uint64_t frame;
};

template <class Owner, class Callback, class OnDrop>
auto guarded(Owner* owner, Callback callback, OnDrop onDrop) {
    return [weak = WeakPtr<Owner>(owner), callback = std::move(callback), onDrop](auto&&... arguments) {
        if (!weak) return onDrop();
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            std::invoke(callback, weak.get(), std::forward<decltype(arguments)>(arguments)...);
        } else {
            callback(std::forward<decltype(arguments)>(arguments)...);
        }
    };
}

/// For the answer to a request. When the owner is gone it is dropped, and the overlay raised for it is hidden.
template <class Owner, class Callback>
auto whileAlive(Owner* owner, Callback callback) {
    return guarded(owner, std::move(callback), [claim = LoaderClaim()] { claim.abandon(); });
}

/// For what nobody waits for under the overlay: notifications, posted steps, other nodes' actions.
template <class Owner, class Callback>
auto ifAlive(Owner* owner, Callback callback) {
    return guarded(owner, std::move(callback), [] {});
}

}  // namespace ZLayer

namespace Tarlow {
using ZLayer::ifAlive;
using ZLayer::whileAlive;
}  // namespace Tarlow
