/*
 * Runs the monkey shortly from each starting scene, and for long with one seed from the
 * environment when the disabled test is asked for.
 */
#include "monkey/Monkey.h"

namespace Tarlow {
namespace {

constexpr int kShortRun = 250;
constexpr int kLongRun = 5000;

class BriefMonkey : public Monkey, public testing::WithParamInterface<int> {};

TEST_P(BriefMonkey, BreaksNothing) { run(GetParam(), kShortRun); }

// Ten seeds in a row reach each start once.
INSTANTIATE_TEST_SUITE_P(Seed, BriefMonkey, testing::Range(0, static_cast<int>(std::size(Monkey::kStarts))));

// tools/monkey runs this once for each seed.
TEST_F(Monkey, DISABLED_BreaksNothing) {
    const char* given = std::getenv("TARLOW_MONKEY_SEED");
    ASSERT_NE(given, nullptr);
    run(std::atoi(given), kLongRun);
}

}  // namespace
}  // namespace Tarlow
