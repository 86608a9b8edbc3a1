#pragma once

#include <utility>

#include "engine/base/WeakPtr.h"

namespace engine {

/// An object kept alive by RefPtrs. It is never destroyed where its last reference goes, but by the engine's next
/// sweep, between two dispatches. So a plain pointer stays good until the running handler returns, and a new object
/// that nobody takes is simply swept. Main thread only.
class RefCounted : public Watchable {
public:
    /// Destroys the objects that have no reference. Only the engine's loop calls it.
    static void sweep();

protected:
    RefCounted();
    virtual ~RefCounted() = default;

private:
    template <class>
    friend class RefPtr;

    void retain() { ++references_; }
    void release();
    void awaitSweep();

    int references_ = 0;
    bool awaitsSweep_ = false;
};

/// Creates a counted object. The sweep owns it until a parent or a RefPtr does.
template <class T, class... Args>
T* make(Args&&... args) {
    return new T(std::forward<Args>(args)...);
}

template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* target) : target_(target) {
        if (target_) static_cast<RefCounted*>(target_)->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.target_) {}
    RefPtr(RefPtr&& other) noexcept : target_(std::exchange(other.target_, nullptr)) {}
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(target_, other.target_);
        return *this;
    }
    ~RefPtr() {
        if (target_) static_cast<RefCounted*>(target_)->release();
    }

    T* get() const { return target_; }
    T* operator->() const { return target_; }
    operator T*() const { return target_; }

private:
    T* target_ = nullptr;
};

}  // namespace engine
