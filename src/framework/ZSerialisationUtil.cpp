/*
 * Converts between value containers and JSON text by way of a rapidjson document. Writing adds the
 * entries one by one to an empty root; reading parses the text, converts the whole tree and moves
 * the container out. `parseValueFromJsonValue` walks a caller's tree with number rules of its own.
 */
#include "framework/ZSerialisationUtil.h"

#include "engine/io/JsonDocument.h"

namespace ZLayer {
namespace {

Value parsed(const std::string& text) {
    rapidjson::Document document;
    return parseDocument(text, document) ? getValueFromJSON(document) : Value{};
}

}  // namespace

Value getValueFromJSON(const rapidjson::Value& node) { return fromJsonNode(node); }

void addValueToJSON(const std::string& key, const Value& value, rapidjson::Value& target,
                    rapidjson::Document::AllocatorType& allocator) {
    // The key is copied with the allocator, so the document does not depend on the caller's
    // string. An array ignores the key, and a target of another kind stays unchanged.
    if (target.IsObject()) target.AddMember(rapidjson::Value(key, allocator), toJsonNode(value, allocator), allocator);
    if (target.IsArray()) target.PushBack(toJsonNode(value, allocator), allocator);
}

std::string ZSerialisationUtil::getStringFromValueMap(const ValueMap& map) {
    rapidjson::Document document(rapidjson::kObjectType);
    for (const auto& [key, value] : map) addValueToJSON(key, value, document, document.GetAllocator());
    return writeDocument(document);
}

std::string ZSerialisationUtil::getStringFromValueVector(const ValueVector& vector) {
    rapidjson::Document document(rapidjson::kArrayType);
    for (const Value& value : vector) addValueToJSON("", value, document, document.GetAllocator());
    return writeDocument(document);
}

ValueMap ZSerialisationUtil::getValueMapFromString(const std::string& text) {
    return std::move(parsed(text).editMap());
}

ValueVector ZSerialisationUtil::getValueVectorFromString(const std::string& text) {
    return std::move(parsed(text).editVector());
}

Value ZSerialisationUtil::parseValueFromJsonValue(const rapidjson::Value& node) {
    if (node.IsObject()) {
        ValueMap map;
        for (auto member = node.MemberBegin(); member != node.MemberEnd(); ++member) {
            // Assigning through the index lets a later duplicate overwrite an earlier one.
            map[getValueFromJSON(member->name).asString()] = parseValueFromJsonValue(member->value);
        }
        return map;
    }
    if (node.IsArray()) {
        ValueVector vector;
        for (const rapidjson::Value& entry : node.GetArray()) vector.push_back(parseValueFromJsonValue(entry));
        return vector;
    }
    // The order of these tests decides the type. 2.5 stays a double; 3000000000 is unsigned and
    // wraps to -1294967296; 5000000000 fits neither test and gives an empty value; -7 goes on to
    // `getValueFromJSON`.
    if (node.IsDouble()) return node.GetDouble();
    if (node.IsUint()) return static_cast<int>(node.GetUint());
    return node.IsNumber() && !node.IsInt() ? Value{} : getValueFromJSON(node);
}

}  // namespace ZLayer
