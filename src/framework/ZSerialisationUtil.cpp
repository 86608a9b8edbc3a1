#include "framework/ZSerialisationUtil.h"

#include "engine/io/Json.h"

namespace ZLayer {

std::string ZSerialisationUtil::getStringFromValueMap(const ValueMap& map) { return toJson(map); }

std::string ZSerialisationUtil::getStringFromValueVector(const ValueVector& vector) { return toJson(vector); }

ValueMap ZSerialisationUtil::getValueMapFromString(const std::string& text) {
    return std::move(parseJson(text).value_or(Value{}).editMap());
}

ValueVector ZSerialisationUtil::getValueVectorFromString(const std::string& text) {
    return std::move(parseJson(text).value_or(Value{}).editVector());
}

}  // namespace ZLayer
