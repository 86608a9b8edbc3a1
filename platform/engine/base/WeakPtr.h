#pragma once

#include <memory>

namespace engine {

/// Base of everything that a WeakPtr can point at.
class Watchable {
public:
    Watchable(const Watchable&) = delete;
    Watchable& operator=(const Watchable&) = delete;

    /// Expires when the object goes.
    std::weak_ptr<void> lifeToken() const;

protected:
    Watchable() = default;
    ~Watchable() = default;
    /// Turns the weak pointers null ahead of the destructors, which must not be able to reach a half-destroyed object.
    void expire() { token_.reset(); }

private:
    mutable std::shared_ptr<void> token_;
};

/// A pointer that turns null when its target is destroyed. It may be copied on any thread, but read only on the main
/// one.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* target) : target_(target), life_(target ? target->lifeToken() : std::weak_ptr<void>{}) {}

    T* get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace engine
