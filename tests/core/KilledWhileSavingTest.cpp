/*
 * Kills a saving copy of the game at random moments and checks that a new start finds whole data.
 * Each round saves one edition in this process, forks a copy that goes on saving, kills it after
 * some file events and launches again. The number of the last finished edition travels through
 * shared memory, and each stored object carries its own edition to compare with it.
 */
#include <atomic>
#include <filesystem>

#include <signal.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/GameController.h"
#include "core/data/ConfigVOs.h"
#include "core/data/PlayerDetailVO.h"
#include "engine/base/Random.h"
#include "engine/io/KeyValueStore.h"
#include "support/GameTest.h"

using namespace Tarlow;

namespace {

constexpr const char* kEdition = "edition";

/// Run by hand:
///   build/test/tarlow_tests --gtest_also_run_disabled_tests --gtest_filter='KilledWhileSaving*'
class KilledWhileSaving : public support::GameTest {
protected:
    /// Saves the player, the configuration and the stored settings, each marked with the edition.
    static void save(int edition) {
        for (ZLayer::ZBasicVO* object : savedObjects()) {
            object->setValueFor(kEdition, edition);
            object->saveDataLocally();
        }
        game().setIntegerForKey(kEdition, edition);
        // The caller counts an edition as finished once this method returns, so the settings have
        // to be flushed before that.
        keyValueStore().flush();
    }

    static std::array<ZLayer::ZBasicVO*, 2> savedObjects() {
        return {game().playerVO.get(), game().globalConfigVO.get()};
    }

    /// A copy of the running game saves edition after edition, and is killed when its files have changed so many
    /// times. Returns the last edition that it finished.
    int saveUntilKilled(int savedEdition, int changes) {
        // Fork gives the copy its own ordinary memory; only a shared mapping lets this process
        // read the count after the kill.
        void* shared =
            mmap(nullptr, sizeof(std::atomic_int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        std::atomic_int& finished = *new (shared) std::atomic_int(savedEdition);
        const int watch = inotify_init();
        // The watches are set before the fork, so that not even the copy's first change is missed.
        for (const std::string& folder : {home.path(), folderOf(game().playerVO->getFileName())}) {
            inotify_add_watch(watch, folder.c_str(), IN_OPEN | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO);
        }

        const pid_t copy = fork();
        // Only the copy enters this loop, and only the kill ends it. The count rises after a save
        // has returned, so an edition cut short is not counted.
        for (; copy == 0; ++finished) save(finished + 1);
        EXPECT_GT(copy, 0);
        if (copy > 0) {
            // Large enough for one event with the longest file name. A read waits for an event and
            // may return several, so the changes counted are reads, not single events.
            char events[sizeof(inotify_event) + NAME_MAX + 1];
            while (changes-- > 0) EXPECT_GT(read(watch, events, sizeof events), 0);
            kill(copy, SIGKILL);
            // Waits until the copy is gone; before that it could still raise the count or touch
            // the files.
            waitpid(copy, nullptr, 0);
        }

        const int edition = finished;
        close(watch);
        munmap(shared, sizeof(std::atomic_int));
        return edition;
    }

    bool hasHalfWrittenFile() const {
        return std::ranges::any_of(std::filesystem::recursive_directory_iterator(home.path()),
                                   [](const auto& entry) { return entry.path().extension() == ".draft"; });
    }
};

TEST_F(KilledWhileSaving, DISABLED_TheGameStartsWithTheOldOrTheNewData) {
    constexpr int kKills = 200;
    launchEmpty();
    save(0);
    const auto withoutEdition = [](const ZLayer::ZBasicVO* object) {
        ValueMap values = object->getVO();
        values.erase(kEdition);
        return values;
    };
    // The contents without the edition never change between saves, so any later difference is
    // damage.
    const std::array contents{withoutEdition(savedObjects()[0]), withoutEdition(savedObjects()[1])};

    Random chance(seed);
    int edition = 0;
    int killsInMidWrite = 0;
    for (int kill = 0; kill < kKills && !HasFailure(); ++kill) {
        // Brings all files to one edition before the next kill. If the copy then finishes 7 and
        // dies while saving 8, each file may hold 7 or 8, but nothing older.
        save(++edition);
        edition = saveUntilKilled(edition, chance.between(1, 12));
        killsInMidWrite += hasHalfWrittenFile();

        launch();
        // The empty object brings no values of its own, so the configuration checked below has to
        // come from its saved file.
        game().setGlobalConfigVOs("{}");
        const auto isOldOrNew = testing::AnyOf(edition, edition + 1);
        EXPECT_THAT(game().getIntegerForKey(kEdition, -1), isOldOrNew);
        for (std::size_t i = 0; i < contents.size(); ++i) {
            EXPECT_THAT(savedObjects()[i]->getIntValueFor(kEdition), isOldOrNew);
            EXPECT_TRUE(withoutEdition(savedObjects()[i]) == contents[i]) << savedObjects()[i]->getFileName();
        }
    }
    std::cout << killsInMidWrite << " of " << kKills << " kills fell between a file's opening and its replacing\n";
    // Without a kill in mid-write the run would have proved nothing about half-written files.
    EXPECT_GT(killsInMidWrite, 0);
}

}  // namespace
