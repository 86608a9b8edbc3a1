/*
 * Runs the asset builder as a separate node process on a source written for the test, then looks
 * at its complaint or at the files it left. The in, out and cache folders lie in the test's home
 * folder and outlive a single build, so a second call to build within one test works on the
 * results of the first.
 */
#include <cstdlib>
#include <filesystem>

#include "support/EngineTest.h"

namespace {

using engine::files;
using testing::AllOf;
using testing::HasSubstr;

class AssetBuilderTest : public support::EngineTest {
protected:
    /// Builds one source with these declarations, and returns the builder's complaint, if any.
    std::string build(const std::string& declarations) {
        const std::string project = support::projectFolder();
        // Each call overwrites the same source, so a file left out of the new declarations counts
        // as gone.
        files().write(home.path() + "in/Shop/Stall.mjs", "import * as kit from '" + project + "assets/kit/index.mjs';" +
                                                             "export default [" + declarations + "];");
        // The folder names are relative, hence the cd. The single quotes keep spaces in a path
        // together.
        const std::string command =
            "cd '" + home.path() + "' && node '" + project + "tools/assets/build.mjs' in out cache 2> complaint";
        const bool succeeded = std::system(command.c_str()) == 0;
        // A failed build whose complaint cannot be read gives "?", so it does not pass for a
        // success.
        return succeeded ? "" : files().read(home.path() + "complaint").value_or("?");
    }
};

TEST_F(AssetBuilderTest, AWrongSourceIsBlamedWithItsFileAndName) {
    // Each source has one mistake, paired with the name the complaint must mention. The last one
    // animates a hat although the skeleton has no parts.
    const std::pair<const char*, const char*> cases[] = {
        {"kit.layout('Stall', [kit.element('Rect', 'counter', 'left')])", "counter"},
        {"kit.sheet('Shop/Shop.plist', { awning: kit.art(8, 8, '<rect') })", "awning"},
        {"kit.particles('Sparks.plist', { art: kit.glow(8), sped: 1 })", "sped"},
        {"kit.skeleton('Keeper', { parts: {}, animations: { bow: { duration: 1, hat: { x: 1 } } } })", "hat"}};
    for (const auto& [declarations, name] : cases) {
        EXPECT_THAT(build(declarations), AllOf(HasSubstr("Shop/Stall.mjs"), HasSubstr(name)));
    }
}

TEST_F(AssetBuilderTest, OnlyWhatChangedIsWrittenAndWhatWentIsRemoved) {
    const std::string out = home.path() + "out/";
    ASSERT_EQ(build("kit.file('same', 'a'), kit.file('changed', 'a'), kit.file('gone', 'a')"), "");
    const auto written = std::filesystem::last_write_time(out + "same");
    ASSERT_EQ(build("kit.file('same', 'a'), kit.file('changed', 'b')"), "");
    // The source itself has changed in between, yet an output with equal content must keep its
    // time stamp.
    EXPECT_EQ(std::filesystem::last_write_time(out + "same"), written);
    EXPECT_EQ(files().read(out + "changed"), "b");
    EXPECT_FALSE(files().exists(out + "gone"));
}

}  // namespace
