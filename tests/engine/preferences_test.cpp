/*
 * Saves preferences to a real file and reads them back, also after damage, a failed write and a
 * kill in the middle of saving. Each test works in a folder named after the process, which is
 * removed at the end. A second Preferences on the same file stands for the next run of the
 * program.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/files.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Store : public EngineTest {
protected:
    ~Store() override { std::filesystem::remove_all(folder); }

    void saveLevel(int level) const {
        Preferences store(file);
        store.setInt("level", level);
        ASSERT_TRUE(store.save());
    }

    // Has to stay above file, whose initializer reads it.
    const std::string folder = testing::TempDir() + "tamsel-store-" + std::to_string(::getpid());
    const std::string file = folder + "/saves/store.json";
};

TEST_F(Store, KeepsIntsAndTextsAcrossRuns) {
    Preferences store(file);
    store.setInt("level", -7);
    store.setString("list", "a|\"б\"\n");
    ASSERT_TRUE(store.save());
    const Preferences again(file);
    EXPECT_EQ(again.getInt("level"), -7);
    EXPECT_EQ(again.getString("list"), "a|\"б\"\n");
    EXPECT_EQ(again.getInt("list", 3), 3);
}

TEST_F(Store, SetsEachUnreadableFileAsideAndNeverOverwritesOne) {
    // One text is cut off, the other is valid JSON but not an object. Opening the store moves the
    // file away, and the second gets a number because the first name is taken.
    for (const char* damaged : {"{\"level\": ", "[1]"}) {
        ASSERT_TRUE(writeFileAtomically(file, damaged));
        saveLevel(1);
        EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("set aside")));
    }
    EXPECT_EQ(readFile(file + ".unreadable"), "{\"level\": ");
    EXPECT_EQ(readFile(file + ".unreadable2"), "[1]");
}

TEST_F(Store, AFullDiskFailsTheSaveAndLeavesTheOldState) {
    saveLevel(1);
    Preferences store(file);
    store.setInt("level", 2);
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops to 4 bytes. The hard one stays, since a process without privileges
    // could not raise it again.
    const rlimit full{4, before.rlim_max};
    // Going over the limit raises this signal, which would end the process by default; ignored, it
    // lets the write fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &full);
    const bool saved = store.save();
    ::setrlimit(RLIMIT_FSIZE, &before);
    // Checked only after the limit is restored, because it applies to each file the process
    // writes, the test output included.
    EXPECT_FALSE(saved);
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("cannot write")));
    EXPECT_EQ(Preferences(file).getInt("level"), 1);
}

TEST_F(Store, KilledWhileSavingItHoldsTheOldStateOrTheNew) {
    // The letter follows from the level, so a file mixing two saves would not match: level 1 gives
    // 'b' and level 26 gives 'a' again.
    const auto paddingFor = [](int level) { return std::string(20'000, static_cast<char>('a' + level % 26)); };
    const auto saveNext = [&](Preferences& store) {
        store.setInt("level", store.getInt("level") + 1);
        store.setString("padding", paddingFor(store.getInt("level")));
        return store.save();
    };
    Preferences store(file);
    ASSERT_TRUE(saveNext(store));
    for (int round = 0; round < 200; ++round) {
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        // The child leaves by _exit() or by the signal and never returns into the test, where the
        // fixture's destructor would delete the folder under the parent.
        if (saver == 0) {
            while (saveNext(store)) continue;
            ::_exit(1);
        }
        ::usleep(static_cast<useconds_t>(randomInt(0, 8000)));
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
        // The wait above ensures that nobody writes any more. The level may have stayed or grown,
        // but must not fall behind what was read last round.
        const int before = store.getInt("level");
        store = Preferences(file);
        ASSERT_GE(store.getInt("level"), before);
        ASSERT_EQ(store.getString("padding"), paddingFor(store.getInt("level")));
    }
    EXPECT_GT(store.getInt("level"), 1);
}

}  // namespace
}  // namespace engine
