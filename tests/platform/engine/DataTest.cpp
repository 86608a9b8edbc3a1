/*
 * Exercises how the engine turns bytes into data and keeps them: lenient values, JSON, property
 * lists, files, the key-value store and zip archives, plus the filter on opened addresses. Readers
 * are held to all or nothing, so damaged or cut input gives no result instead of a partial one.
 * The storage tests work under the fixture's home folder, and calling start() again there stands
 * for a restart of the application.
 */
#include <filesystem>

#include "engine/io/Json.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/PropertyList.h"
#include "engine/io/Zip.h"
#include "support/EngineTest.h"
#include "support/Zips.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using support::zipOf;
using testing::ElementsAre;
using testing::FieldsAre;

using DataTest = support::EngineTest;

TEST(ValueTest, ConvertsLenientlyBetweenTextNumberAndBool) {
    // Each row lists what one value reads as. Fractions are cut towards zero, so -2.75 gives -2,
    // and 1e10 is held at INT_MAX. Text counts as true unless it is empty, "0" or "false", so
    // "nan" is true although its number is 0. A filled list still reads as false, 0 and "".
    const struct {
        Value value;
        bool truth;
        int number;
        const char* text;
    } cases[] = {{{}, false, 0, ""},
                 {true, true, 1, "true"},
                 {-2.75f, true, -2, "-2.75"},
                 {"0", false, 0, "0"},
                 {"false", false, 0, "false"},
                 {" 12 coins", true, 12, " 12 coins"},
                 {"nan", true, 0, "nan"},
                 {1e10, true, INT_MAX, "10000000000"},
                 {ValueVector{1, 2}, false, 0, ""}};
    for (const auto& [value, truth, number, text] : cases) {
        EXPECT_EQ(std::tuple(value.asBool(), value.asInt(), value.asString()), std::tuple(truth, number, text));
    }
}

TEST(ValueTest, TheWrongContainerReadsAsEmptyAndNoneDiffersFromFalse) {
    const Value map = *parseJson(R"({"off": false, "none": null, "list": [1]})");
    EXPECT_TRUE(map.asVector().empty());
    // A lookup by key in a list gives null, and null can be indexed again, so a chain of lookups
    // needs no check at each step.
    EXPECT_TRUE(map["list"]["key"].at(3).isNull());
    EXPECT_TRUE(map["list"].at(-1).isNull());
    EXPECT_TRUE(map.has("off"));
    // A key whose value is null counts as absent, yet the next line shows that null and false
    // remain different values.
    EXPECT_FALSE(map.has("none"));
    EXPECT_NE(map["off"], map["none"]);
    EXPECT_EQ(parseJson(toJson(map)), map);
    // The brackets balance, but they nest 100,000 deep. A parser that recursed without a depth
    // limit could run out of stack here.
    EXPECT_FALSE(parseJson(std::string(100'000, '[') + std::string(100'000, ']')));
}

TEST(ValueTest, JsonWithANumberThatNoDoubleHoldsIsRefused) {
    // 18446744073709551616 is 2^64, one more than an unsigned 64-bit integer holds, so it has to
    // arrive as a floating-point number.
    EXPECT_EQ(parseJson("[-0, -1.5e2, 25E-2, 18446744073709551616]"), Value(ValueVector{0, -150, 0.25f, 0x1p64f}));
    // With its decimals taken in, the first exponent drops below the range of a 32-bit int. The
    // other two, 1e400 and 1e309, exceed the largest double, about 1.8e308.
    for (const char* text : {"[0.00000000001e-2147483639]", "[1e400]", "[10e308]"})
        EXPECT_FALSE(parseJson(text)) << text;
}

TEST_F(DataTest, APropertyListIsReadWholeOrNotAtAll) {
    const std::string text =
        "<plist><dict><key>a</key><array><integer>1</integer><real>0.5</real><true/></array>"
        "<key>b</key><string>x &amp; y</string></dict></plist>";
    EXPECT_EQ(parsePropertyList(text), parseJson(R"({"a": [1, 0.5, true], "b": "x & y"})"));
    // Every proper prefix is tried, from the empty text to the one that lacks just the final '>'.
    for (std::size_t length = 0; length < text.size(); ++length) {
        EXPECT_FALSE(parsePropertyList(text.substr(0, length))) << length;
    }
}

TEST_F(DataTest, FilesAreReplacedInOneStepAndOnlyTheirOwnerReadsThem) {
    const std::string path = home.path() + "deep/er/file";
    ASSERT_TRUE(files().write(path, "old"));
    // The hard link keeps hold of the first file's contents. Had the second write changed that
    // file in place, the link would read "new" as well.
    fs::create_hard_link(path, path + ".opened");
    ASSERT_TRUE(files().write(path, "new"));
    EXPECT_EQ(files().read(path), "new");
    EXPECT_EQ(files().read(path + ".opened"), "old");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // The path names a file, so no folder can be made there. The relative path after it is refused
    // too.
    EXPECT_FALSE(files().write(path + "/below a file", "x"));
    EXPECT_FALSE(files().write("among/the/resources", "x"));
}

TEST_F(DataTest, TheStoreSurvivesARestartAndStartsEmptyWhenDamaged) {
    keyValueStore().set("name", "आशा \"A\"");
    keyValueStore().set("gone", "1");
    keyValueStore().remove("gone");
    start();
    EXPECT_EQ(keyValueStore().get("name"), "आशा \"A\"");
    EXPECT_EQ(keyValueStore().get("gone", "fallback"), "fallback");

    // Cutting the file to 12 bytes leaves broken JSON, and the restart then has to give an empty
    // store instead of failing.
    fs::resize_file(home.path() + "store.json", 12);
    start();
    EXPECT_EQ(keyValueStore().get("name"), "");
}

TEST_F(DataTest, AZipGivesItsFilesInOrderOrNothingWhenCutOffOrDamaged) {
    const std::string cards(5000, 'c');
    std::string archive = zipOf({{"deck/", ""}, {"deck/z.json", cards}, {"empty", ""}, {"a", "stored"}});
    // The folder entry yields no file, and the rest keep the archive's order: "a" comes last, not
    // first.
    EXPECT_THAT(readZip(archive).value(),
                ElementsAre(FieldsAre("deck/z.json", cards), FieldsAre("empty", ""), FieldsAre("a", "stored")));
    for (std::size_t length = 0; length < archive.size(); ++length) {
        EXPECT_FALSE(readZip(archive.substr(0, length))) << length;
    }
    // The name has 11 characters, so this flips one bit four bytes past its first occurrence. The
    // length stays the same, so the refusal can't come from a missing end.
    archive[archive.find("deck/z.json") + 15] ^= 1;
    EXPECT_FALSE(readZip(archive));
}

TEST_F(DataTest, AZipIsRefusedForItsSizeOrForANameThatLeavesItsFolder) {
    const std::string archive = zipOf({{"a", "12345"}, {"b", "12345"}});
    // Both limits are inclusive: two entries of 5 bytes fit a total of 10, but not one of 9.
    EXPECT_TRUE(readZip(archive, {.entries = 2, .totalBytes = 10}));
    EXPECT_FALSE(readZip(archive, {.entries = 1}));
    EXPECT_FALSE(readZip(archive, {.totalBytes = 9}));
    // The second name enters a folder and then climbs two levels, which ends above the place it
    // started from.
    for (const char* name : {"../up", "a/../../up", "/etc/root", "a\\b"}) EXPECT_FALSE(readZip(zipOf({{name, "x"}})));
}

TEST_F(DataTest, OnlyWebAndStoreAddressesOpen) {
    for (const char* url : {"file:///etc/passwd", "https://a.example/ --flag", "https://a.example/"})
        screen.openUrl(url);
    EXPECT_THAT(screen.openedUrls, ElementsAre("https://a.example/"));
}

}  // namespace
}  // namespace engine
