/*
 * Checks that a stored value object comes back after a relaunch and that its file name depends on
 * the app's version. Data lives in memory until saveDataLocally() writes it, and reading replaces
 * the memory contents instead of merging.
 */
#include "framework/ZBasicVO.h"
#include "support/GameTest.h"

namespace ZLayer {
namespace {

using ZBasicVOTest = support::GameTest;

TEST_F(ZBasicVOTest, SurvivesARestartAndIsReplacedWholeByItsFile) {
    launchEmpty();
    ZBasicVO saved("notes", {{"coins", 5}});
    saved.setValueFor("settings", "chatMute", true);
    // A failed lookup must not create the key: this object is saved afterwards, and the reader
    // below finds no "missing" in it.
    EXPECT_EQ(saved.getIntValueFor("missing"), 0);
    EXPECT_FALSE(saved.isDataAvailableLocally());
    saved.saveDataLocally();

    launchEmpty();
    ZBasicVO read("notes", {{"stale", 1}});
    read.readDataFromLocalStorage();
    EXPECT_EQ(read.getStrValueFor("coins"), "5");
    EXPECT_TRUE(read.getBoolValueFrom("settings", "chatMute"));
    // "coins" holds a number, not a map, so the nested lookup yields false.
    EXPECT_FALSE(read.getBoolValueFrom("coins", "chatMute"));
    EXPECT_FALSE(read.getVO().has("missing"));
    EXPECT_FALSE(read.getVO().has("stale"));
}

TEST_F(ZBasicVOTest, AMissingFileChangesNothingAndADamagedOneReadsAsEmpty) {
    launchEmpty();
    ZBasicVO object("notes", {{"coins", 5}});
    object.readDataFromLocalStorage();
    EXPECT_EQ(object.getIntValueFor("coins"), 5);

    // The closing brace is missing. The result is empty, neither the old 5 nor the 7 that could be
    // made out.
    files().write(object.getFileName(), R"({"coins":7)");
    object.readDataFromLocalStorage();
    EXPECT_TRUE(object.getVO().empty());
}

TEST_F(ZBasicVOTest, EachMinorVersionHasItsOwnFilesButThePlayers) {
    // The first two parts of the version count and are kept as text, so "1.05.0" gives "_1.05";
    // 1.0 has no suffix.
    for (const auto& [build, suffix] : std::map<std::string, std::string>{
             {"1.0", ""}, {"1.0.9", ""}, {"2.3", "_2.3"}, {"10.2.0", "_10.2"}, {"1.05.0", "_1.05"}, {"3", "_3"}}) {
        EXPECT_EQ(versionSuffix(build), suffix) << build;
    }
    settings.version = "1.2.0";
    launchEmpty();
    EXPECT_EQ(ZBasicVO("GlobalConfig").getFileName(), home.path() + "VOFiles/GlobalConfig_1.2");
    EXPECT_EQ(ZBasicVO("playerdata").getFileName(), home.path() + "VOFiles/playerdata");
}

}  // namespace
}  // namespace ZLayer
