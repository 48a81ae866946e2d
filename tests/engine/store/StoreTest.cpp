/*
 * Checks what the store keeps across restarts, damage, failed writes, locks held by others and
 * sudden kills. Most tests save through the store, spoil or block its file from outside, then
 * restart and compare what is read with what was flushed. A value counts as kept only once a flush
 * has written it, and a failed flush has to leave it in memory for the next one. The last test
 * lets child processes write without end and kills them at varying moments.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <filesystem>
#include <future>
#include <thread>

#include "engine/core/Random.h"
#include "engine/io/Database.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "support/EngineTest.h"
#include "support/FileSizeLimit.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// While it exists, a folder and its files can only be read. Root is bound by no permission, so it steps down.
class ReadOnlyFolder {
public:
    // The permissions are changed before the user is, since the user stepped down to would not own
    // the files.
    explicit ReadOnlyFolder(std::string path) : path_(std::move(path)), user_(geteuid()) {
        setPermissions(fs::perms(0555));
        constexpr uid_t kNobody = 65534;
        EXPECT_EQ(seteuid(user_ == 0 ? kNobody : user_), 0);
    }
    ~ReadOnlyFolder() {
        // The first user has to be back before the permissions can be restored.
        EXPECT_EQ(seteuid(user_), 0);
        setPermissions(fs::perms::owner_all);
    }

private:
    void setPermissions(fs::perms permissions) {
        fs::permissions(path_, permissions);
        for (const auto& file : fs::directory_iterator(path_)) fs::permissions(file, permissions);
    }

    std::string path_;
    uid_t user_;
};

class StoreTest : public EngineTest {
protected:
    static Store& store() { return *Store::getInstance(); }

    static void saveCoins(int coins) {
        store().setInt("coins", coins);
        store().flush();
    }

    // Answers -1 if no coins are stored, which no test here saves.
    int coinsAfterRestart() {
        restart();
        return store().getInt("coins", -1);
    }

    const std::string file = folder.getPath() + Store::kFileName;
};

TEST_F(StoreTest, OnlyWhatWasFlushedSurvivesARestart) {
    // A nested folder that is yet to be made, named to catch a path taken for a URI: `%41` would
    // turn into `A`, and `?` or `#` would cut the name short.
    settings.writableFolder += "new/100%41 ?#";
    restart();
    store().setInt("int", INT_MIN);
    store().setBool("bool", false);
    // Three bytes of UTF-8, a zero and an invalid byte. The length is given because the zero would
    // otherwise end the text.
    store().setString("text", std::string("棋\0\xff", 5));
    // Has to come back as this text, not as the number 7.
    store().setString("digits", "007");
    store().setString("no text", "");
    store().setBytes("bytes", {0, 255, 0});
    store().setBytes("no bytes", {});
    store().flush();
    const StoredValues flushed = store().getValues();
    EXPECT_EQ(flushed.size(), 7U);

    // Changes after the flush are seen at once but lost in the restart, where `late` falls back to
    // its default of 5.
    store().setInt("int", 1);
    store().setInt("late", 2);
    EXPECT_EQ(store().getInt("int"), 1);
    restart();
    EXPECT_EQ(store().getValues(), flushed);
    EXPECT_FALSE(store().getBool("bool", true));
    EXPECT_EQ(store().getInt("late", 5), 5);
    EXPECT_TRUE(Files::isFile(Files::getWritablePath() + Store::kFileName));
}

TEST_F(StoreTest, ADamagedValueCostsOnlyItself) {
    store().setString("text", "12");
    store().setInt("huge", 1);
    saveCoins(30);
    // A text of digits is not converted: asking for it as a number gives the default and an error.
    EXPECT_EQ(store().getInt("text", 7), 7);
    EXPECT_TRUE(tookErrorAbout("text"));

    // Written by a second connection, past the store's own checks: 5000000000 does not fit in an
    // int, whose largest value is 2147483647.
    Database(file, "").execute("UPDATE settings SET value = 5000000000 WHERE key = 'huge'");
    EXPECT_EQ(coinsAfterRestart(), 30);
    EXPECT_FALSE(store().contains("huge"));
    EXPECT_TRUE(tookErrorAbout("huge"));
}

TEST_F(StoreTest, AnUnreadableFileIsSetAsideAndNeverOverwritten) {
    // Long enough to spread over several pages, so that a cut or overwritten file can still begin
    // like a sound one.
    store().setString("long", std::string(20000, 'x'));
    saveCoins(30);
    restart();
    const std::string sound = Files::read(file).value_or("");

    // No database at all, one cut in half, and one that is sound for its first 4096 bytes. The
    // suffixes count up because the files set aside earlier are still there.
    const std::pair<std::string, std::string> cases[] = {
        {".damaged", std::string(5000, 'g')},
        {".damaged-2", sound.substr(0, sound.size() / 2)},
        {".damaged-3", sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xff')},
    };
    for (const auto& [suffix, bytes] : cases) {
        restart();
        Files::writeAtomically(file, bytes);
        // The log belongs to the damaged file and must move away with it, not stay beside the new
        // store.
        Files::writeAtomically(file + "-wal", "log");
        EXPECT_EQ(coinsAfterRestart(), -1) << suffix;
        EXPECT_TRUE(tookErrorAbout(Store::kFileName));
        saveCoins(8);
        EXPECT_EQ(coinsAfterRestart(), 8);
    }
    // Checked after all rounds, so that a later file set aside over an earlier one would show.
    for (const auto& [suffix, bytes] : cases) {
        EXPECT_TRUE(Files::read(file + suffix) == bytes) << suffix;
        EXPECT_EQ(Files::read(file + suffix + "-wal"), "log");
    }
}

TEST_F(StoreTest, AFailedWriteIsKeptForTheNextFlush) {
    saveCoins(1);
    {
        const FileSizeLimit fullDisk(0);
        saveCoins(2);
    }
    EXPECT_TRUE(tookErrorAbout("cannot write"));
    // Nothing is set again: the value 2 must still be waiting from the flush that failed.
    store().flush();
    EXPECT_EQ(coinsAfterRestart(), 2);
}

TEST_F(StoreTest, AStoreThatCannotBeWrittenIsStillRead) {
    saveCoins(1);
    // Reads the stored coins and adds one. The save fails with an error, yet the new number stays
    // readable in memory.
    const auto play = [](int stored) {
        EXPECT_EQ(store().getInt("coins"), stored);
        saveCoins(stored + 1);
        EXPECT_EQ(store().getInt("coins"), stored + 1);
        EXPECT_TRUE(tookErrorAbout("cannot write"));
    };

    // Restarted so that `play` finds the 1 in the file and not among values already in memory.
    restart();
    {
        const FileSizeLimit fullDisk(0);
        play(1);
    }
    // The limit is gone, so the 2 kept in memory is written now, and the next `play` starts from
    // it.
    store().flush();
    restart();
    {
        const ReadOnlyFolder readOnly(folder.getPath());
        play(2);
    }
    store().flush();
    EXPECT_EQ(coinsAfterRestart(), 3);
}

// Another process, a tool or a copy of the program that is ending, may hold the store for a moment as the program
// starts: with a lock that keeps readers out, or with a write under way that keeps writers out.
TEST_F(StoreTest, AStartWaitsForAStoreHeldForAMomentAndThenReadsAndSavesAsUsual) {
    using namespace std::chrono_literals;
    const char* const holds[] = {
        "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; INSERT OR REPLACE INTO settings VALUES ('other', 0, 1)",
        "BEGIN EXCLUSIVE; INSERT OR REPLACE INTO settings VALUES ('other', 0, 1)",
    };
    saveCoins(120);
    for (const char* hold : holds) {
        Store::releaseInstance();
        // Without this signal the start could come before the lock is taken and would prove
        // nothing.
        std::promise<void> isHeld;
        std::thread holder([&] {
            Database other(file, "");
            other.execute(hold);
            isHeld.set_value();
            std::this_thread::sleep_for(2s);
            other.execute("COMMIT");
        });
        isHeld.get_future().wait();

        // The start's first save comes at once, as the program's does.
        const int stored = coinsAfterRestart();
        // Under the second hold reading need not wait, so this save may be what meets the lock.
        saveCoins(121);
        // Joined before anything is compared. The lock is free by then, and the restart below
        // checks the file in peace.
        holder.join();
        EXPECT_EQ(stored, 120) << hold;
        EXPECT_EQ(coinsAfterRestart(), 121) << hold;
        // The holder's own row must survive beside the coins, so neither write undid the other.
        EXPECT_EQ(store().getInt("other"), 1) << hold;
        saveCoins(120);
    }
}

constexpr int kKeyCount = 40;

std::string pageOf(int generation) {
    // The letter repeats after 26 generations, so the number at the end tells 0 from 26. Forty
    // such values are over 20000 bytes a flush.
    return std::string(500, static_cast<char>('a' + generation % 26)) + std::to_string(generation);
}

/// Gives every key the next generation's value, flushes and reports the generation, without end.
[[noreturn]] void flushForever(int report) {
    Store& store = *Store::getInstance();
    for (int generation = store.getInt("generation") + 1;; ++generation) {
        store.setInt("generation", generation);
        for (int key = 0; key < kKeyCount; ++key) store.setString(std::to_string(key), pageOf(generation));
        store.flush();
        // Reported only after the flush, so a number that reaches the parent stands for a finished
        // generation.
        if (write(report, &generation, sizeof generation) < 0) _exit(1);
    }
}

TEST_F(StoreTest, AKillAtAnyMomentLeavesAWholeFlush) {
    int generation = 0;
    for (int round = 0; round < 40; ++round) {
        // Released before the fork, because an open SQLite connection must not be carried into a
        // child process.
        Store::releaseInstance();
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) flushForever(reports[1]);
        // With the parent's copy of the writing end closed, reading ends once the child is dead,
        // instead of waiting for ever.
        close(reports[1]);

        // Every other kill may also fall while the file is being made or opened.
        if (round % 2 == 1) {
            ASSERT_GT(read(reports[0], &generation, sizeof generation), 0);
        }
        // The longest wait grows with the rounds, from none to 19.5 milliseconds, which moves the
        // kill through different stages of a flush.
        usleep(randomInt(0, 500 * round));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(reports[0], &generation, sizeof generation) > 0) continue;
        close(reports[0]);

        const int found = store().getInt("generation");
        // The kill may fall between a flush and its report, so the file can be one generation
        // ahead, but never behind.
        ASSERT_TRUE(found == generation || found == generation + 1) << found << " after " << generation;
        for (int key = 0; key < kKeyCount; ++key) {
            // If no flush was ever finished, `found` is 0 and the default stands in for the
            // missing keys. Otherwise one key from another generation betrays a torn flush.
            ASSERT_EQ(store().getString(std::to_string(key), pageOf(0)), pageOf(found));
        }
        // Includes a flush that was never reported. The next child goes on from here and may be
        // killed before it reports anything.
        generation = found;
    }
    // Each of the 20 odd rounds waited for at least one new generation.
    EXPECT_GE(generation, 20);
}

}  // namespace
}  // namespace engine
