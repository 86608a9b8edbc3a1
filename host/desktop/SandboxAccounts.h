#pragma once

#include "desktop/HostState.h"

namespace desktop {

/// Stands in for Google's and Facebook's sign-in. Every machine offers the same few people, so that one account can be
/// played from two writable folders.
class SandboxAccounts {
public:
    explicit SandboxAccounts(HostState& state) : state_(state) {}

    void signInWithGoogle();
    /// The Facebook login lasts until a logout, across restarts too.
    void runFacebookCommand(const engine::ValueMap& command);

private:
    HostState& state_;
};

}  // namespace desktop
