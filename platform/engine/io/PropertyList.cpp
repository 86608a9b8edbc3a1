/*
 * Turns XML property lists into engine values: pugixml parses the text, and valueOf() descends
 * from the first child of the plist element. An unknown tag, or a node more than 64 levels below
 * the root, becomes an empty value and not an error.
 */
#include "engine/io/PropertyList.h"

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 64;

Value valueOf(pugi::xml_node node, int depth) {
    const std::string_view tag = node.name();
    if (depth > kDeepestNesting) return {};
    if (tag == "string") return node.child_value();
    if (tag == "integer") return Value(node.child_value()).asInt();
    if (tag == "real") return Value(node.child_value()).asDouble();
    if (tag == "true" || tag == "false") return tag == "true";
    if (tag == "array") {
        ValueVector vector;
        for (const pugi::xml_node entry : node.children()) vector.push_back(valueOf(entry, depth + 1));
        return vector;
    }
    if (tag != "dict") return {};
    ValueMap map;
    for (const pugi::xml_node key : node.children("key")) {
        // The value is whatever node follows the key. After a last key that is a null node, whose
        // empty name gives an empty value. A repeated key overwrites the earlier one.
        map[key.child_value()] = valueOf(key.next_sibling(), depth + 1);
    }
    return map;
}

}  // namespace

std::optional<Value> parsePropertyList(std::string_view text) {
    pugi::xml_document document;
    // The extra flag keeps a string of nothing but blanks, which pugixml drops by default.
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) return {};
    const pugi::xml_node root = document.child("plist").first_child();
    if (!root) return std::nullopt;
    return valueOf(root, 0);
}

ValueMap readPropertyList(const std::string& path) {
    std::optional<Value> root = parsePropertyList(files().read(path).value_or(""));
    if (root && root->isMap()) return std::move(root->editMap());
    reportBrokenResource("property list " + path);
    return {};
}

}  // namespace engine
