// The store on disk: what was written is there after reopening, and after the
// game's process is killed without warning.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/log.hpp"
#include "engine/store/sqlite_store.hpp"
#include "engine/testing/temp_dir.hpp"

namespace ms {
namespace {

namespace fs = std::filesystem;

// A store of any other type makes the cast null and counts as not in memory.
bool IsInMemory(const Store& store) {
    const auto* sqlite = dynamic_cast<const SqliteStore*>(&store);
    return sqlite && sqlite->InMemory();
}

TEST(StoreFile, ValuesSurviveReopeningAndTheFoldersAreCreated) {
    TempDir folder;
    const fs::path file = folder.path() / "profiles" / "first" / kStoreFileName;
    Log log;
    log.SetEcho(false);
    {
        // The store is closed at the end of this scope, so the reads further down must come from
        // the file.
        std::unique_ptr<Store> store = OpenStore(file, log);
        EXPECT_FALSE(IsInMemory(*store));
        store->SetInt("Score", 1200);
        store->SetString("Pilot", "Vega");
        store->SetInt("Level3", 1);
        // The same key is written again with another type. The later write replaces the earlier
        // one, so GetInt below finds no number and returns its default, -1.
        store->SetString("Level3", "done");
    }
    EXPECT_TRUE(fs::is_regular_file(file));

    std::unique_ptr<Store> store = OpenStore(file, log);
    EXPECT_EQ(store->GetInt("Score"), 1200);
    EXPECT_EQ(store->GetString("Pilot"), "Vega");
    EXPECT_EQ(store->GetString("Level3"), "done");
    EXPECT_EQ(store->GetInt("Level3", -1), -1);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(StoreFile, AnEmptyFileIsAFreshStore) {
    TempDir folder;
    const fs::path file = folder.path() / kStoreFileName;
    std::ofstream(file).close();
    Log log;
    log.SetEcho(false);

    // The temporary store is destroyed at the end of the statement, which closes the file before
    // the next open.
    OpenStore(file, log)->SetInt("Score", 5);

    EXPECT_EQ(OpenStore(file, log)->GetInt("Score"), 5);
    EXPECT_TRUE(log.Lines().empty());
    // An empty file must not be taken for a damaged one and set aside under this name.
    EXPECT_FALSE(fs::exists(folder.path() / "progress.db.damaged-1"));
}

TEST(StoreFile, DeletingAStoreStartsAfreshAndLeavesNoJournal) {
    TempDir folder;
    const fs::path file = folder.path() / kStoreFileName;
    Log log;
    log.SetEcho(false);
    OpenStore(file, log)->SetInt("Score", 900);
    // Planted by hand once the store is closed, so a journal is sure to be there for DeleteStore
    // to remove.
    std::ofstream(fs::path(file).concat("-wal")) << "stale";

    std::string error;
    EXPECT_TRUE(DeleteStore(file, error)) << error;
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::exists(fs::path(file).concat("-wal")));
    EXPECT_EQ(OpenStore(file, log)->GetInt("Score"), 0);
}

// A folder named like the store (or like one of its journals) is not the
// store: deleting refuses it and leaves it, even when it is empty.
TEST(StoreFile, DeletingNeverRemovesAFolderNamedLikeTheStore) {
    // The empty suffix stands for the store's own name. Each turn has a new folder, so in the
    // other three the journal's name alone, with no store file present, must cause the refusal.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        TempDir folder;
        const fs::path file = folder.path() / kStoreFileName;
        const fs::path named = fs::path(file).concat(suffix);
        fs::create_directory(named);

        std::string error;
        EXPECT_FALSE(DeleteStore(file, error)) << suffix;
        EXPECT_NE(error.find("is a folder"), std::string::npos) << error;
        EXPECT_TRUE(fs::is_directory(named)) << suffix;
    }
}

// The child writes values one by one and reports each through a pipe once the
// call has returned; it is killed while still writing. Every value it
// reported must be in the file.
TEST(StoreFile, AKilledProcessLosesNoAcknowledgedWrite) {
    TempDir folder;
    const fs::path file = folder.path() / kStoreFileName;
    constexpr int kAcknowledgedBeforeKill = 300;
    constexpr int kMostWrites = 1000000;

    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves only through _exit or the kill, so neither the rest of the test nor
    // destructors such as TempDir's run in it.
    if (child == 0) {
        ::close(pipeEnds[0]);
        Log log;
        log.SetEcho(false);
        std::unique_ptr<Store> store = OpenStore(file, log);
        for (int i = 0; i < kMostWrites; ++i) {
            if (i % 2 == 0) store->SetInt("Int" + std::to_string(i), i);
            else store->SetString("Text" + std::to_string(i), "value " + std::to_string(i));
            // Written before the report, so one acknowledgement covers both this turn's own key
            // and Latest.
            store->SetInt("Latest", i);
            const char ack = 1;
            if (::write(pipeEnds[1], &ack, 1) != 1) ::_exit(2);
        }
        ::_exit(3);  // never reached while the parent does its part
    }
    ::close(pipeEnds[1]);
    // The parent has closed its own write end, so if the child dies early the read returns 0 and
    // the loop ends instead of waiting for ever.
    int acknowledged = 0;
    char ack;
    while (acknowledged < kAcknowledgedBeforeKill && ::read(pipeEnds[0], &ack, 1) == 1) ++acknowledged;
    ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    ::close(pipeEnds[0]);
    // Checked only after the child is reaped and the pipe closed, so a failure leaves neither
    // behind.
    ASSERT_EQ(acknowledged, kAcknowledgedBeforeKill);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    Log log;
    log.SetEcho(false);
    std::unique_ptr<Store> store = OpenStore(file, log);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(IsInMemory(*store));
    // 300 acknowledgements cover turns 0 to 299, so Latest is at least 299; it may be higher, as
    // the child goes on writing until the kill lands.
    EXPECT_GE(store->GetInt("Latest", -1), kAcknowledgedBeforeKill - 1);
    int missing = 0;
    // Follows the child's pattern: turn 4 left the number 4 under Int4, turn 5 the text "value 5"
    // under Text5.
    for (int i = 0; i < kAcknowledgedBeforeKill; ++i) {
        bool found = i % 2 == 0 ? store->GetInt("Int" + std::to_string(i), -1) == i
                                : store->GetString("Text" + std::to_string(i)) == "value " + std::to_string(i);
        if (!found) ++missing;
    }
    EXPECT_EQ(missing, 0);
}

}  // namespace
}  // namespace ms
