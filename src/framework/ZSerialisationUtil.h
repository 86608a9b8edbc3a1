#pragma once

#include <string>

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
};

}  // namespace ZLayer
