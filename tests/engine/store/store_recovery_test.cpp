// A store file that cannot be used is moved aside, never overwritten, and the
// game goes on with a fresh store; where no file can be written at all, it
// goes on with one in memory.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/store/sqlite_store.hpp"
#include "engine/testing/temp_dir.hpp"

namespace ms {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that no byte is translated. A file that cannot be opened gives an empty
// string, so a missing file shows up as a mismatch with the bytes a test wrote.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Truncates first, so afterwards the file holds exactly these bytes and no tail of a longer one.
// The temporary stream closes at the end of the statement, before a test opens the store.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The same size and seed give the same bytes, so a failure repeats. Each step advances the seed
// with unsigned wraparound and keeps bits 16 to 23: seed 1 becomes 0x41C67EA6, which gives the
// byte 0xC6.
std::string Garbage(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
    return bytes;
}

// A database of another program, made with SQLite directly.
void WriteDatabase(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this helper only; the test that called it carries on.
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// A real store with enough values to fill many pages, then one page overwritten.
void WriteStoreWithATornPage(const fs::path& file) {
    {
        // The inner block closes the store before its file is read back as plain bytes.
        Log log;
        log.SetEcho(false);
        std::unique_ptr<Store> store = OpenStore(file, log);
        // 400 values of 300 characters are 120,000 bytes of text alone, far more than the four
        // pages required below.
        for (int i = 0; i < 400; ++i) store->SetString("Key" + std::to_string(i), std::string(300, 'v'));
    }
    std::string bytes = ReadBytes(file);
    ASSERT_GT(bytes.size(), 4u * 4096u);
    std::string torn = Garbage(4096, 7);
    // Overwrites bytes 8192 to 12287, the third block of 4096. The start of the file with SQLite's
    // header stays intact, so the damage lies deeper than a first look at the file shows.
    std::copy(torn.begin(), torn.end(), bytes.begin() + 2 * 4096);
    WriteBytes(file, bytes);
}

std::vector<std::string> ErrorLines(const Log& log) {
    std::vector<std::string> lines;
    for (const Log::Line& line : log.Lines())
        if (line.level == LogLevel::Error) lines.push_back(line.text);
    return lines;
}

std::string AllLines(const Log& log) {
    std::string all;
    for (const Log::Line& line : log.Lines()) all += line.text + "\n";
    return all;
}

// The pointer form of dynamic_cast gives null for another kind of store, which then counts as not
// in memory.
bool IsInMemory(const Store& store) {
    const auto* sqlite = dynamic_cast<const SqliteStore*>(&store);
    return sqlite && sqlite->InMemory();
}

// Gives each test its own folder, store path and quiet log. file_ is built from folder_, so
// folder_ has to be declared before it.
class StoreRecovery : public ::testing::Test {
protected:
    StoreRecovery() { log_.SetEcho(false); }

    // The name expected for the n-th file moved aside: the full store path with ".damaged-1",
    // ".damaged-2" and so on added.
    fs::path Aside(int n) const { return fs::path(file_.string() + ".damaged-" + std::to_string(n)); }

    TempDir folder_;
    const fs::path file_ = folder_.path() / kStoreFileName;
    Log log_;
};

TEST_F(StoreRecovery, ADamagedFileIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
    };
    // Each damage function gets a path where nothing exists yet and leaves an unusable file there.
    // Two of them are valid SQLite databases, so being readable by SQLite is not enough to count
    // as a store.
    const std::vector<Case> cases = {
        {"garbage bytes", [](const fs::path& f) { WriteBytes(f, Garbage(10000, 1)); }},
        {"a text file", [](const fs::path& f) { WriteBytes(f, "Score=100\n"); }},
        {"another program's database",
         [](const fs::path& f) { WriteDatabase(f, "CREATE TABLE players (id INTEGER, name TEXT)"); }},
        {"a progress table of another shape",
         [](const fs::path& f) { WriteDatabase(f, "CREATE TABLE progress (key TEXT, score INTEGER, at TEXT)"); }},
        {"a torn page", [](const fs::path& f) { WriteStoreWithATornPage(f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps the expected number at 1.
        TempDir folder;
        const fs::path file = folder.path() / kStoreFileName;
        const fs::path aside = file.string() + ".damaged-1";
        c.damage(file);
        // Read before the open, which moves the file away and puts a new one at this path.
        const std::string damagedBytes = ReadBytes(file);
        Log log;
        log.SetEcho(false);

        std::unique_ptr<Store> store = OpenStore(file, log);

        const std::vector<std::string> errors = ErrorLines(log);
        // Has to be an ASSERT, since errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u) << AllLines(log);
        // The line names the file itself, not only the new name that starts with it.
        EXPECT_NE(errors[0].find(file.string() + " "), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(aside.string()), std::string::npos) << errors[0];
        EXPECT_EQ(ReadBytes(aside), damagedBytes);
        EXPECT_FALSE(IsInMemory(*store));
        // Neither the "Score=100" of the text file nor the Key1 written before the page was torn
        // may show through: the new store starts empty.
        EXPECT_EQ(store->GetInt("Score", -1), -1);
        EXPECT_EQ(store->GetString("Key1", "none"), "none");
        store->SetInt("Score", 10);
        // Closes the store so that the next open has to find the 10 in the file. The error count
        // stays at 1 in the same log, so that second open met no damage.
        store.reset();
        EXPECT_EQ(OpenStore(file, log)->GetInt("Score"), 10);
        EXPECT_EQ(ErrorLines(log).size(), 1u);
    }
}

TEST_F(StoreRecovery, EachDamagedFileGetsItsOwnName) {
    const std::string first = Garbage(5000, 1);
    const std::string second = Garbage(6000, 2);
    WriteBytes(file_, first);
    // The open leaves a fresh store at the path and reset closes it, so the next damage overwrites
    // a file no one holds open.
    OpenStore(file_, log_).reset();
    WriteBytes(file_, second);
    OpenStore(file_, log_).reset();

    EXPECT_EQ(ReadBytes(Aside(1)), first);
    EXPECT_EQ(ReadBytes(Aside(2)), second);
    EXPECT_TRUE(log_.Contains(Aside(2).string()));
    // Two damaged files use up two names; the fresh store between them was not moved aside as
    // well.
    EXPECT_FALSE(fs::exists(Aside(3)));
}

// The store and its log have to end up under the same number, or the pair could no longer be
// matched. Only the log name of number 1 is taken here, yet both files go to number 2.
TEST_F(StoreRecovery, TheLogBesideADamagedFileMovesWithIt) {
    const std::string store = Garbage(5000, 3);
    const std::string wal = Garbage(3000, 4);
    WriteBytes(file_, store);
    WriteBytes(file_.string() + "-wal", wal);
    // A name already taken by an older move, even if only by its log, is skipped.
    WriteBytes(Aside(1).string() + "-wal", "older");

    std::unique_ptr<Store> fresh = OpenStore(file_, log_);

    EXPECT_EQ(ReadBytes(Aside(2)), store);
    EXPECT_EQ(ReadBytes(Aside(2).string() + "-wal"), wal);
    EXPECT_EQ(ReadBytes(Aside(1).string() + "-wal"), "older");
    EXPECT_EQ(fresh->GetInt("Score", -1), -1);
}

TEST_F(StoreRecovery, WhereNoFileCanBeWrittenTheStoreLivesInMemory) {
    struct Case {
        const char* name;
        fs::path blocker;  // made a folder, or a file when it holds bytes
        std::string blockerBytes;
        fs::path file;
    };
    // In the first case the blocker sits at the store's own path; in the second it sits where the
    // parent folder should be.
    const std::vector<Case> cases = {
        {"the store's path is a folder", "progress.db", "", "progress.db"},
        {"the data folder's path is a file", "data", "not a folder", fs::path("data") / "progress.db"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir folder;
        const fs::path blocker = folder.path() / c.blocker;
        if (c.blockerBytes.empty()) {
            // The inner folder makes the blocker non-empty and gives the check at the end
            // something to find.
            fs::create_directories(blocker / "something");
        } else {
            WriteBytes(blocker, c.blockerBytes);
        }
        const fs::path file = folder.path() / c.file;
        Log log;
        log.SetEcho(false);

        std::unique_ptr<Store> store = OpenStore(file, log);

        const std::vector<std::string> errors = ErrorLines(log);
        ASSERT_EQ(errors.size(), 1u) << AllLines(log);
        // The line has to name what stands in the way: the store's path when that is a folder,
        // otherwise the file in place of the data folder.
        EXPECT_NE(errors[0].find(c.blockerBytes.empty() ? file.string() : blocker.string()), std::string::npos)
            << errors[0];
        EXPECT_TRUE(IsInMemory(*store));
        store->SetInt("Score", 33);
        store->SetString("Pilot", "Vega");
        EXPECT_EQ(store->GetInt("Score"), 33);
        EXPECT_EQ(store->GetString("Pilot"), "Vega");
        // What stood in the way is left as it was.
        if (c.blockerBytes.empty()) {
            EXPECT_TRUE(fs::is_directory(blocker / "something"));
        } else {
            EXPECT_EQ(ReadBytes(blocker), c.blockerBytes);
        }
        EXPECT_FALSE(fs::exists(folder.path() / "progress.db.damaged-1"));
    }
}

// A file in use is not a damaged one: the second open must neither move it nor write to it, and
// the owner must be able to go on saving.
TEST_F(StoreRecovery, AStoreOpenInAnotherRunIsLeftAlone) {
    std::unique_ptr<Store> owner = OpenStore(file_, log_);
    owner->SetInt("Score", 500);

    // A log of its own keeps the second run's error out of log_, which has to be empty at the end.
    Log secondLog;
    secondLog.SetEcho(false);
    std::unique_ptr<Store> second = OpenStore(file_, secondLog);

    const std::vector<std::string> errors = ErrorLines(secondLog);
    ASSERT_EQ(errors.size(), 1u) << AllLines(secondLog);
    EXPECT_NE(errors[0].find(file_.string()), std::string::npos) << errors[0];
    EXPECT_TRUE(IsInMemory(*second));
    second->SetInt("Score", 1);
    EXPECT_EQ(second->GetInt("Score"), 1);
    // The owner saves again after the second open, and this value has to reach the file too.
    owner->SetInt("Level1", 3);
    EXPECT_EQ(owner->GetInt("Score"), 500);

    // Both stores are closed first, so the reopened one reads from the file. Score is 500 and not
    // 1, because the second run's write stayed in its memory.
    owner.reset();
    second.reset();
    std::unique_ptr<Store> reopened = OpenStore(file_, log_);
    EXPECT_EQ(reopened->GetInt("Score"), 500);
    EXPECT_EQ(reopened->GetInt("Level1"), 3);
    EXPECT_FALSE(fs::exists(Aside(1)));
    EXPECT_TRUE(log_.Lines().empty()) << AllLines(log_);
}

}  // namespace
}  // namespace ms
