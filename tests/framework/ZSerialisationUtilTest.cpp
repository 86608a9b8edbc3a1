/*
 * Checks the conversion between JSON and the engine's values, in both directions. Reading has two
 * routes, one from text and one from an already parsed node, and they are compared case by case
 * because they disagree on some numbers and on repeated keys. It needs no running game, so it uses
 * plain tests.
 */
#include <gmock/gmock.h>

#include "engine/io/JsonDocument.h"
#include "framework/ZSerialisationUtil.h"

namespace ZLayer {
namespace {

using Json = ZSerialisationUtil;
using Kind = Value::Kind;

TEST(ZSerialisationUtilTest, TheTwoMappingsDifferOnlyInLargeAndFractionalNumbersAndDuplicates) {
    const struct {
        const char* json;
        Value fromText;
        Value fromNode;
    } cases[] = {
        {"-1", -1, -1},
        {"true", true, true},
        {"null", {}, {}},
        {R"("a\"b")", "a\"b", "a\"b"},
        {"[2.5]", ValueVector{2.5f}, ValueVector{2.5}},
        {"3000000000", 3000000000u, -1294967296},
        {"5000000000", 5e9, {}},
        {R"({"a":1,"a":2})", ValueMap{{"a", 1}}, ValueMap{{"a", 2}}},
    };
    for (const auto& [json, fromText, fromNode] : cases) {
        SCOPED_TRACE(json);
        // The text route wants an array at the root, so each case is wrapped in brackets and taken
        // out again.
        const Value read = Json::getValueVectorFromString(std::string("[") + json + "]").at(0);
        rapidjson::Document document;
        ASSERT_TRUE(parseDocument(json, document));
        const Value converted = Json::parseValueFromJsonValue(document);
        EXPECT_TRUE(read == fromText && read.kind() == fromText.kind());
        EXPECT_TRUE(converted == fromNode && converted.kind() == fromNode.kind());
    }
}

TEST(ZSerialisationUtilTest, WritesCompactlyAndKeepsIntegersAndFractionsApart) {
    const ValueMap map{{"", 1}, {"a", 5}, {"b", 2.f}, {"c", ValueVector{0.6f, {}, "\\"}}};
    const std::string text = Json::getStringFromValueMap(map);
    // A fraction without decimals is written as 2.0, which lets it come back as a float below.
    // 0.6f is widened to a double first, hence the long digits.
    EXPECT_EQ(text, R"({"":1,"a":5,"b":2.0,"c":[0.6000000238418579,null,"\\"]})");
    EXPECT_EQ(Json::getValueMapFromString(text)["b"].kind(), Kind::Float);
    EXPECT_EQ(Json::getStringFromValueMap({}), "{}");
    EXPECT_EQ(Json::getStringFromValueVector({}), "[]");
}

TEST(ZSerialisationUtilTest, WhatIsInvalidOrHasAnotherRootReadsAsEmpty) {
    for (const char* text : {"", "<html>502</html>", R"({"a":1)", R"({"a":1} x)", "[1]", "7"}) {
        EXPECT_TRUE(Json::getValueMapFromString(text).empty()) << text;
    }
    EXPECT_TRUE(Json::getValueVectorFromString(R"({"a":1})").empty());
}

}  // namespace
}  // namespace ZLayer
