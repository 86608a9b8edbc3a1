#pragma once

#include <string_view>

#include <rapidjson/document.h>

#include "engine/base/Value.h"

// The steps of Json.h, for callers that hold a RapidJSON document of their own.
namespace engine {

/// False for text that is not strict JSON, or is nested so deep that walking it could exhaust the stack.
bool parseDocument(std::string_view text, rapidjson::Document& document);
std::string writeDocument(const rapidjson::Value& root);

Value fromJsonNode(const rapidjson::Value& node);
rapidjson::Value toJsonNode(const Value& value, rapidjson::Document::AllocatorType& allocator);

}  // namespace engine
