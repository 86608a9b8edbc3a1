#pragma once

#include <vector>

#include "core/native/HostAnswers.h"
#include "desktop/HostState.h"

namespace desktop {

/// Stands in for store billing. It sells the packs of the configuration for no money, and keeps each purchase, across
/// restarts, until the game consumes it.
class SandboxStore {
public:
    explicit SandboxStore(HostState& state) : state_(state) {}

    void runCommand(const engine::ValueMap& command);

private:
    void offer(const std::string& productId);
    void sell(const std::string& productId);
    void consume(const std::string& purchaseToken);
    std::vector<ZNative::Receipt> unconsumed() const;

    HostState& state_;
};

}  // namespace desktop
