/*
 * Turns JSON text into engine values and back, by way of a RapidJSON document that lives only for
 * the call.
 */
#include "engine/io/Json.h"

#include "engine/io/JsonDocument.h"

namespace engine {

std::optional<Value> parseJson(std::string_view text) {
    rapidjson::Document document;
    if (!parseDocument(text, document)) return std::nullopt;
    return fromJsonNode(document);
}

std::string toJson(const Value& value) {
    rapidjson::Document document;
    return writeDocument(toJsonNode(value, document.GetAllocator()));
}

}  // namespace engine
