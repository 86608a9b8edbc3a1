/*
 * Keeps texts in a map that is loaded once from a JSON file. set() and remove() change only the
 * map and note that something changed; flush() then writes the whole map.
 */
#include "engine/io/KeyValueStore.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace engine {

KeyValueStore::KeyValueStore(const Files& files)
    : files_(files),
      path_(files.writableFolder() + "store.json"),
      entries_(parseJson(files.read(path_).value_or("")).value_or(Value{}).asMap()) {}

std::string KeyValueStore::get(const std::string& key, const std::string& fallback) const {
    return entries_.has(key) ? entries_[key].asString() : fallback;
}

void KeyValueStore::set(const std::string& key, const std::string& text) {
    if (entries_[key] == Value(text)) return;
    entries_[key] = text;
    changed_ = true;
}

void KeyValueStore::remove(const std::string& key) { changed_ |= entries_.erase(key) > 0; }

void KeyValueStore::flush() {
    // The flag drops before the write, so a failed write is logged and not tried again until the
    // next change.
    if (std::exchange(changed_, false) && !files_.write(path_, toJson(entries_))) logLine("cannot write " + path_);
}

}  // namespace engine
