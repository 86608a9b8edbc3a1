/*
 * Reads host.json into a map once, at construction, and rewrites the whole file on each `set`.
 */
#include "desktop/HostState.h"

#include <random>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

using namespace engine;

namespace desktop {

HostState::HostState() : path_(files().writableFolder() + "host.json") {
    if (const std::optional<Value> stored = parseJson(files().read(path_).value_or(""))) entries_ = stored->asMap();
}

void HostState::set(std::string_view key, Value value) {
    entries_[key] = std::move(value);
    // A failed write is only logged; the new value still holds for this run.
    if (!files().write(path_, toJson(entries_))) logLine("cannot write " + path_);
}

std::string uniqueName() {
    std::random_device source;
    // Four draws, each padded to eight digits with leading zeros.
    return formatted("%08x%08x%08x%08x", source(), source(), source(), source());
}

}  // namespace desktop
