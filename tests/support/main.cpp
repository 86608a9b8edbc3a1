/*
 * Runs the tests or, with --list-for-ctest as the only argument, prints CMake commands that
 * register them one by one, so that CTest starts a process for each.
 */
#include <filesystem>
#include <iostream>

#include <gmock/gmock.h>

#include "support/Folders.h"

namespace {

// Applies to each test by itself, as its CTest timeout.
constexpr int kTimeLimitSeconds = 300;

/// The folders between tests/ and the file, as a CMake list.
std::string labelsOf(const std::string& file) {
    // The last "tests/" in the path counts, so a parent folder of that name does no harm. A file
    // tests/a/b/X.cpp gets the labels "a;b", and one directly in tests/ gets none.
    constexpr std::string_view kRoot = "tests/";
    std::string labels = std::filesystem::path(file.substr(file.rfind(kRoot) + kRoot.size())).parent_path();
    std::ranges::replace(labels, '/', ';');
    return labels;
}

void listForCTest() {
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *all.GetTestSuite(s);
        // The leak checker does not survive the GL driver.
        const bool usesGl = std::string_view(suite.name()).ends_with("Pictures");
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& test = *suite.GetTestInfo(t);
            const std::string name = std::string(suite.name()) + "." + test.name();
            // Long runs are made by hand.
            if (name.find("DISABLED_") != std::string::npos) continue;
            // The filter is the test's full name, so the registered command runs that test alone.
            std::cout << "add_test(" << name << " \"" << support::programPath() << "\" --gtest_filter=" << name << ")\n"
                      << "set_tests_properties(" << name << " PROPERTIES TIMEOUT " << kTimeLimitSeconds << " LABELS \""
                      << labelsOf(test.file()) << '"' << (usesGl ? " ENVIRONMENT ASAN_OPTIONS=detect_leaks=0" : "")
                      << ")\n";
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // GoogleTest has already removed the flags that it knows from argc and argv, so they don't
    // disturb the count.
    if (argc == 2 && std::string_view(argv[1]) == "--list-for-ctest") {
        listForCTest();
        return 0;
    }
    return RUN_ALL_TESTS();
}
