/*
 * Measures whole games and prints the figures through report. Online games go from the lobby to
 * the result and back, while the offline game is timed by the clock alone. One test takes the
 * costs of a single game's frames from the meter. Another plays many games to see what nodes and
 * memory they leave behind, so its baseline is taken only after the caches have filled.
 */
#include <chrono>

#include <malloc.h>

#include "bench/Memory.h"
#include "bench/Metered.h"
#include "cards/OfflineTable.h"
#include "support/OnlineTable.h"

namespace bench {
namespace {

using namespace Tarlow;
using Frame = Meter::Frame;

class OnlineGames : public Metered<support::OnlineTable> {
protected:
    void arrive() {
        arriveInLobby({{"name", "Asha"}, {"coins", 50'000}, {"level", 20}});
        game().setBoolForKey("isRateUsShown", true);
    }

    /// From the lobby to the result, and back.
    void playQuickGame() {
        tap("quickPlay");
        waitFor("First Place");
        tap("lobby1");
        playUntilPhase("staked");
        playUntilPhase("over");
        waitFor("Home");
        wait(8);
        tap("Home");
        waitForLobby();
        wait(2);
        // A win may bring a crown.
        if (!popups().getTopPopup()) return;
        popups().dismiss();
        wait(2);
    }
};

// Sorts its own copy and takes the frame at (size - 1) * percent / 100, rounded down: of 200
// frames, 99 gives index 197 and 100 gives the largest. The list must not be empty, as size - 1
// would wrap around.
double percentile(std::vector<Frame> frames, std::size_t percent, auto Frame::*figure) {
    std::ranges::sort(frames, {}, figure);
    return frames[(frames.size() - 1) * percent / 100].*figure;
}

// Adds the bytes in use in malloc's arenas to the blocks it mapped separately.
double heapMib() { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / (1 << 20); }

TEST_F(OnlineGames, OneWhole) {
    arrive();
    playQuickGame();

    std::vector<Frame> frames = meter.frames();
    // Drops the frames away from the table, so the figures describe play alone.
    std::erase_if(frames, std::not_fn(&Frame::isAtTable));
    ASSERT_FALSE(frames.empty());
    report("table_resident_mib", percentile(frames, 100, &Frame::residentMib));
    report("table_resident_p50_mib", percentile(frames, 50, &Frame::residentMib));
    report("frame_cpu_p99_ms", percentile(frames, 99, &Frame::ownMillis));
    report("frame_p50_ms", percentile(frames, 50, &Frame::millis));
    report("frame_p99_ms", percentile(frames, 99, &Frame::millis));
    report("table_draw_calls", percentile(frames, 100, &Frame::drawCalls));
    report("table_draw_calls_p50", percentile(frames, 50, &Frame::drawCalls));
}

TEST_F(OnlineGames, TwentyInARow) {
    // The first games fill the caches of pictures, glyphs and sounds.
    constexpr int kWarmingGames = 5;
    constexpr int kGames = 20;
    int nodes = 0;
    double resident = 0;
    skim([&] {
        arrive();
        for (int played = 1; played <= kWarmingGames + kGames && !HasFailure(); ++played) {
            playQuickGame();
            std::printf("game %d: %d nodes, %.1f MiB resident, %.1f MiB of heap\n", played, Node::liveCount(),
                        residentMib(), heapMib());
            // Game 5 sets the baseline, so the reports below cover games 6 to 25.
            if (played != kWarmingGames) continue;
            nodes = Node::liveCount();
            resident = residentMib();
        }
    });
    report("twenty_games_added_nodes", Node::liveCount() - nodes);
    report("twenty_games_added_mib", residentMib() - resident);
}

using OfflineGame = OfflineTable<>;

TEST_F(OfflineGame, WithoutDrawing) {
    // The clock starts before the launch, so that is part of the figure.
    const auto began = std::chrono::steady_clock::now();
    launchEmpty();
    sitDown();
    for (int round = 0; round < 5; ++round) playRoundHigh();
    waitFor("Home");
    report("offline_game_s", std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
}

}  // namespace
}  // namespace bench
