#pragma once

#include <string>

#include "engine/base/Value.h"

namespace desktop {

/// What a phone would remember for the game, in a file of the writable folder. A damaged file reads as empty.
class HostState {
public:
    HostState();

    const engine::Value& operator[](std::string_view key) const { return entries_[key]; }
    /// Is on disk when it returns: a payment must survive a kill in the same frame.
    void set(std::string_view key, engine::Value value);

private:
    std::string path_;
    engine::ValueMap entries_;
};

/// 32 hexadecimal digits. They come from the system, since two folders that are played with one seed must differ.
std::string uniqueName();

}  // namespace desktop
