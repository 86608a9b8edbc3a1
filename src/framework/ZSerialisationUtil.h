#pragma once

#include <string>

#include <rapidjson/fwd.h>

#include "engine/base/Value.h"
#include "framework/Vocabulary.h"

namespace ZLayer {

/// JSON text to values and back. Text that is invalid, or has another root, reads as empty.
class ZSerialisationUtil {
public:
    static std::string getStringFromValueMap(const ValueMap& map);
    static std::string getStringFromValueVector(const ValueVector& vector);
    static ValueMap getValueMapFromString(const std::string& text);
    static ValueVector getValueVectorFromString(const std::string& text);

    /// For a caller with a document of its own. Unlike `getValueFromJSON` it keeps fractions as doubles, wraps integers
    /// from 2³¹ into ints, drops those beyond 32 bits, and lets the last of duplicate keys count.
    static Value parseValueFromJsonValue(const rapidjson::Value& node);
};

/// Fractions become floats; integers become ints, unsigned or doubles by their size. The first of duplicate keys
/// counts.
Value getValueFromJSON(const rapidjson::Value& node);
/// Adds a member to an object, or the next element to an array.
void addValueToJSON(const std::string& key, const Value& value, rapidjson::Value& target,
                    rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>& allocator);

}  // namespace ZLayer
