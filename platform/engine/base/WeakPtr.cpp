/*
 * Creates the token on first request; later weak pointers share it.
 */
#include "engine/base/WeakPtr.h"

namespace engine {

std::weak_ptr<void> Watchable::lifeToken() const {
    if (!token_) token_ = std::make_shared<char>();
    return token_;
}

}  // namespace engine
