/*
 * Parses JSON into a RapidJSON document, writes one as text, and converts between its nodes and
 * engine values. The parser itself does not recurse; parseDocument() then checks the depth, which
 * keeps the recursion of fromJsonNode() shallow. toJsonNode() takes its memory from the caller's
 * allocator, which must outlive the node.
 */
#include "engine/io/JsonDocument.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace engine {
namespace {

constexpr int kDeepestNesting = 64;

// The root is level 0, and a node may lie at most 64 levels below it: 64 nested arrays may hold a
// number, while a 65th may only be empty.
bool fitsDepth(const rapidjson::Value& node, int levels) {
    const auto fits = [levels](const rapidjson::Value& child) { return levels > 0 && fitsDepth(child, levels - 1); };
    if (node.IsArray()) return std::all_of(node.Begin(), node.End(), fits);
    if (!node.IsObject()) return true;
    return std::all_of(node.MemberBegin(), node.MemberEnd(), [&](const auto& member) { return fits(member.value); });
}

std::string textOf(const rapidjson::Value& node) { return {node.GetString(), node.GetStringLength()}; }

template <class Number>
bool readWhole(std::string_view text, Number& number) {
    // The whole text must be used up: "12.5" read as an integer stops at the point and fails,
    // which sends the caller on to the next type.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end();
}

/// Converts the numbers itself, and refuses those that no double holds: on an exponent near -2³¹ the library's own
/// conversion overflows the index into its table of powers.
struct NumberCheckingDocument : rapidjson::Document {
    // Tries the narrowest type first: 9223372036854775808 is one too large for the signed type and
    // becomes unsigned, and 1e400 fits none. Returning false ends the parse with an error.
    bool RawNumber(const char* digits, rapidjson::SizeType length, bool /*copy*/) {
        const std::string_view text(digits, length);
        if (std::int64_t number = 0; readWhole(text, number)) return Int64(number);
        if (std::uint64_t number = 0; readWhole(text, number)) return Uint64(number);
        double number = 0;
        return readWhole(text, number) && Double(number);
    }
};

}  // namespace

bool parseDocument(std::string_view text, rapidjson::Document& document) {
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
    rapidjson::MemoryStream bytes(text.data(), text.size());
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(bytes);
    rapidjson::Reader reader;
    NumberCheckingDocument parsed;
    // The reader must get parsed itself: through the plain document type of the argument,
    // RawNumber() above would not be chosen and numbers would stay strings.
    auto read = [&](rapidjson::Document&) { return !reader.Parse<kFlags>(input, parsed).IsError(); };
    document.Swap(parsed.Populate(read));
    // A tree that is too deep is already in the document here, so after a false the caller must
    // not walk it.
    return !reader.HasParseError() && fitsDepth(document, kDeepestNesting);
}

std::string writeDocument(const rapidjson::Value& root) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    root.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

Value fromJsonNode(const rapidjson::Value& node) {
    if (node.IsBool()) return node.GetBool();
    if (node.IsInt()) return node.GetInt();
    if (node.IsUint()) return node.GetUint();
    if (node.IsDouble()) return Value(node.GetDouble()).asFloat();
    // What is left are integers beyond 32 bits, such as 5000000000. Above 2⁵³ a double may round
    // them.
    if (node.IsNumber()) return node.GetDouble();
    if (node.IsString()) return textOf(node);
    if (node.IsArray()) {
        ValueVector vector;
        for (const auto& entry : node.GetArray()) vector.push_back(fromJsonNode(entry));
        return vector;
    }
    if (!node.IsObject()) return {};
    ValueMap map;
    for (auto member = node.MemberBegin(); member != node.MemberEnd(); ++member) {
        map.try_emplace(textOf(member->name), fromJsonNode(member->value));
    }
    return map;
}

rapidjson::Value toJsonNode(const Value& value, rapidjson::Document::AllocatorType& allocator) {
    using Kind = Value::Kind;
    rapidjson::Value node;
    switch (value.kind()) {
        case Kind::None: break;
        case Kind::Bool: node.SetBool(value.asBool()); break;
        case Kind::Int:
        case Kind::Unsigned: node.SetInt64(static_cast<std::int64_t>(value.asDouble())); break;
        case Kind::Float:
        case Kind::Double:
            // JSON has no infinity or NaN, and the writer would stop in the middle of the text;
            // the node stays null instead.
            if (std::isfinite(value.asDouble())) node.SetDouble(value.asDouble());
            break;
        case Kind::String: node.SetString(value.asString(), allocator); break;
        case Kind::Vector:
            node.SetArray();
            for (const Value& entry : value.asVector()) node.PushBack(toJsonNode(entry, allocator), allocator);
            break;
        case Kind::Map:
            node.SetObject();
            for (const auto& [key, entry] : value.asMap()) {
                node.AddMember(rapidjson::Value(key, allocator), toJsonNode(entry, allocator), allocator);
            }
            break;
    }
    return node;
}

}  // namespace engine
