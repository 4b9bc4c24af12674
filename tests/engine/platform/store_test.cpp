/*
 * Checks that settings survive restarts, foreign values, locks, kills, damage and disks that
 * cannot be written. A store is opened on a file in a scratch folder, and opening a second one on
 * the same file plays the part of the next run. Trouble is brought about for real, through raw
 * SQLite handles, forked processes, permissions and file size limits. Where saving is impossible
 * the store must go on from memory with a single line on stderr and leave the file as it was.
 */
#include "engine/platform/store.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <limits>
#include <sstream>

#include <gmock/gmock.h>

#include "support/scratch_folder.h"

namespace kb {
namespace {

namespace fs = std::filesystem;
using testing::MatchesRegex;

constexpr StoreKey<int> kCount{"count"};
constexpr StoreKey<float> kGrip{"grip"};
// A name that would end the SQL string and drop the table if it were pasted into a statement
// instead of bound to it.
constexpr StoreKey<std::string> kName{"name'); DROP TABLE settings; --"};

std::string contentOf(const fs::path& file) {
    std::stringstream content;
    content << std::ifstream(file).rdbuf();
    return content.str();
}

class StoreTest : public testing::Test {
protected:
    /// In a child process under `restrict`: the old value is there, new ones are kept in memory, one line is printed.
    void expectPlayFromMemory(void (*restrict)()) {
        const std::string before = contentOf(file);
        // Runs in the child that EXPECT_EXIT forks, so the lost rights or limits do not touch the
        // test itself. The exit code is the one result that comes back: 0 if all values were
        // right, 1 if not.
        const auto play = [&] {
            restrict();
            Store store(file);
            const bool readOld = store.get(kCount) == 7;
            store.set(kName, std::string(50000, 'x'));
            store.set(kCount, 8);
            _exit(readOld && store.get(kCount) == 8 && store.get(kName).size() == 50000 ? 0 : 1);
        };
        // The pattern has to match the whole output, so two failed writes may still print just one
        // line.
        EXPECT_EXIT(play(), testing::ExitedWithCode(0), MatchesRegex("Cannot save to [^\n]*\n"));
        EXPECT_EQ(Store(file).get(kCount), 7);
        EXPECT_EQ(contentOf(file), before);
    }

    ScratchFolder folder;
    // Built from the folder, which must therefore be declared before it.
    fs::path file = folder / "settings.db";
};

TEST_F(StoreTest, KeepsEachTypeAcrossRunsAndReadsAnythingElseAsNeverWritten) {
    {
        Store store(file);
        store.set(kCount, -2147483647);
        store.set(kGrip, 3.0f);
        store.set(kName, "한국어");
    }
    const Store store(file);
    EXPECT_EQ(store.get(kCount), -2147483647);
    EXPECT_EQ(store.get(kGrip), 3.0f);
    EXPECT_EQ(store.get(kName), "한국어");
    // A value read as another type counts as not written: 3.0 does not turn into the int 3.
    EXPECT_EQ(store.get(StoreKey<int>{"grip"}), 0);
    // Names are case-sensitive.
    EXPECT_EQ(store.get(StoreKey<std::string>{"Count"}), "");
}

TEST_F(StoreTest, AValueThatNoneOfItsTypesHoldsReadsAsNeverWritten) {
    Store(file).set(kCount, 7);
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
        // 2^32 + 1 would come out as 1 if cut to 32 bits; 9e999 is read as infinity.
        for (const char* sql :
             {"UPDATE settings SET value = 4294967297 WHERE name = 'count'",
              "INSERT INTO settings VALUES ('low', -1099511627776)", "INSERT INTO settings VALUES ('grip', 1e300)",
              "INSERT INTO settings VALUES ('far', 9e999)", "INSERT INTO settings VALUES ('blob', x'31')"}) {
            EXPECT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        }
        sqlite3_close(raw);
    }
    const Store store(file);
    for (const char* name : {"count", "low", "blob"}) EXPECT_EQ(store.get(StoreKey<int>{name}), 0) << name;
    for (const char* name : {"grip", "far", "blob"}) EXPECT_EQ(store.get(StoreKey<float>{name}), 0.0f) << name;

    // Without a file the same rule applies on the way in: infinity and NaN do not come back out.
    Store memory;
    for (const float real : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN()}) {
        memory.set(kGrip, real);
        EXPECT_EQ(memory.get(kGrip), 0.0f);
    }
}

TEST_F(StoreTest, AFileThatAnotherProgramHoldsLockedLetsTheGamePlayOnFromMemory) {
    Store(file).set(kCount, 7);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    // An exclusive transaction shuts out readers as well as writers.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    testing::internal::CaptureStderr();
    {
        Store store(file);
        store.set(kCount, 8);
        EXPECT_EQ(store.get(kCount), 8);
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), MatchesRegex("Cannot save to [^\n]*\n"));
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    // With the lock gone the file still holds 7: the 8 stayed in memory and was not written late.
    EXPECT_EQ(Store(file).get(kCount), 7);
}

TEST_F(StoreTest, KillingTheProcessLosesNoWriteThatHadReturned) {
    for (int round = 0; round < 20; ++round) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            Store store(file);
            for (int count = store.get(kCount) + 1;; ++count) {
                // The count is reported only after set has returned, so each number in the pipe is
                // a write that must survive.
                store.set(kCount, count);
                if (write(channel[1], &count, sizeof count) < 0) _exit(1);
            }
        }
        // The parent must give up its own writing end, or the draining loop below would wait for
        // ever instead of seeing the end of the pipe.
        close(channel[1]);
        int confirmed = 0;
        ASSERT_GT(read(channel[0], &confirmed, sizeof confirmed), 0);
        usleep(round * 370);  // a different point of a write each time
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // Reads what was reported before the kill. At the end read returns 0 and leaves the last
        // number in place.
        while (read(channel[0], &confirmed, sizeof confirmed) > 0) {
        }
        close(channel[0]);
        // One more than confirmed is right too: the kill may fall between the write to the store
        // and its report.
        ASSERT_THAT(Store(file).get(kCount), testing::AnyOf(confirmed, confirmed + 1));
    }
}

TEST_F(StoreTest, ADamagedFileIsKeptUnderAnotherNameAndTheStoreStartsAfresh) {
    Store(file).set(kCount, 7);
    std::string torn = contentOf(file);
    torn.replace(torn.size() / 2, 64, 64, '\xFF');  // the head of the table's page

    // The second round finds the first damaged name taken, so its file must go under a new one and
    // not replace the other.
    for (const auto& [content, keptAs] :
         {std::pair{torn, "settings.db.damaged"}, {"no database at all", "settings.db.damaged2"}}) {
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the store opens it.
        std::ofstream(file) << content;
        testing::internal::CaptureStderr();
        {
            Store store(file);
            EXPECT_EQ(store.get(kCount), 0);
            store.set(kCount, 9);
        }
        EXPECT_THAT(testing::internal::GetCapturedStderr(), MatchesRegex("The settings file was damaged[^\n]*\n"));
        EXPECT_EQ(contentOf(folder / keptAs), content);
        EXPECT_EQ(Store(file).get(kCount), 9);
    }
}

TEST_F(StoreTest, OnAReadOnlyDiskTheGamePlaysOnFromMemory) {
    Store(file).set(kCount, 7);
    fs::permissions(file, fs::perms(0444));
    // The folder is closed too, as SQLite makes its journal beside the database.
    fs::permissions(folder.path(), fs::perms(0555));
    expectPlayFromMemory([] {
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 && seteuid(kNobody) != 0) _exit(2);  // permissions do not bind root
    });
    // The scratch folder cannot be emptied until it is writable again.
    fs::permissions(folder.path(), fs::perms::owner_all);
}

TEST_F(StoreTest, OnAFullDiskTheGamePlaysOnFromMemory) {
    Store(file).set(kCount, 7);
    expectPlayFromMemory([] {
        const rlimit room{16384, 16384};  // enough for the journal, so the write fails half way
        // Going over the limit raises this signal, which would end the process. Ignored, it lets
        // the write fail with an error that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &room);
    });
}

}  // namespace
}  // namespace kb
