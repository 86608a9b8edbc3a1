#pragma once

#include <string>

#include "engine/base/Value.h"

namespace engine {

class Files;

/// Texts that outlive the process, in one file that only its owner can read. A damaged file starts the store empty.
class KeyValueStore {
public:
    explicit KeyValueStore(const Files& files);
    ~KeyValueStore() { flush(); }

    std::string get(const std::string& key, const std::string& fallback = "") const;
    void set(const std::string& key, const std::string& text);
    void remove(const std::string& key);

    /// Writes the file if anything changed. The engine calls it after every frame.
    void flush();

private:
    const Files& files_;
    std::string path_;
    ValueMap entries_;
    bool changed_ = false;
};

KeyValueStore& keyValueStore();

}  // namespace engine
