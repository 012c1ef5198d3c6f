// Trouble that is not damage: a folder or file the player may not write or
// read, a full disk, another run of the game on the same folder. The file is
// left as it is, the run goes on in memory and says so in one line, and the
// next run, with the trouble gone, finds every value. Every run here is a
// child process; where the tests run as root, it runs as an ordinary player so
// that file modes bind.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/store/sqlite_store.hpp"
#include "engine/testing/temp_dir.hpp"
#include "tests/engine/store/child_process.hpp"

namespace ms {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, int>;
using Writes = std::vector<std::pair<std::string, int>>;

// What a played game saved before the trouble began.
const Writes kSaved = {{"Score", 1200}, {"Level1", 1}, {"Stars1", 3}};
// What a run saves, in order: the ends of two missions.
const Writes kRunWrites = {{"Score", 1500}, {"Level2", 1}, {"Stars2", 3},
                           {"Score", 1700}, {"Level3", 1}, {"Stars3", 2}};
const std::vector<std::string> kKeys = {"Score", "Level1", "Stars1", "Level2", "Stars2", "Level3", "Stars3"};
// A key that was never written reads as this.
constexpr int kUnset = -1;

Values Apply(Values values, const Writes& writes, std::size_t count) {
    for (std::size_t i = 0; i < count && i < writes.size(); ++i) values[writes[i].first] = writes[i].second;
    return values;
}

Values Complete(Values values) {
    for (const std::string& key : kKeys) values.try_emplace(key, kUnset);
    return values;
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool IsInMemory(const Store& store) {
    const auto* sqlite = dynamic_cast<const SqliteStore*>(&store);
    return sqlite && sqlite->InMemory();
}

std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n') c = ' ';
    return text;
}

// What one run of the game saw and did.
struct RunReport {
    bool complete = false;
    bool inMemoryAtOpen = false;
    bool inMemoryAtEnd = false;
    Values readAtOpen;
    std::vector<bool> landed;  // per write in kRunWrites: the store was still on the file after it
    Values readAtEnd;
    std::vector<std::string> lines;  // every log line
};

// One run: opens the store, reads every key, saves kRunWrites, reads again.
std::string PlayOnce(const fs::path& file) {
    std::ostringstream out;
    Log log;
    log.SetEcho(false);
    std::unique_ptr<Store> store = OpenStore(file, log);
    out << "open " << IsInMemory(*store) << '\n';
    for (const std::string& key : kKeys) out << "read " << key << ' ' << store->GetInt(key, kUnset) << '\n';
    for (const auto& [key, value] : kRunWrites) {
        store->SetInt(key, value);
        out << "landed " << !IsInMemory(*store) << '\n';
    }
    for (const std::string& key : kKeys) out << "end " << key << ' ' << store->GetInt(key, kUnset) << '\n';
    out << "memory " << IsInMemory(*store) << '\n';
    store.reset();
    for (const Log::Line& line : log.Lines()) out << "line " << OneLine(line.text) << '\n';
    out << "complete\n";
    return out.str();
}

RunReport ParseReport(const std::string& text) {
    RunReport report;
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        if (word == "open") {
            in >> report.inMemoryAtOpen;
        } else if (word == "memory") {
            in >> report.inMemoryAtEnd;
        } else if (word == "read" || word == "end") {
            std::string key;
            int value = 0;
            in >> key >> value;
            (word == "read" ? report.readAtOpen : report.readAtEnd)[key] = value;
        } else if (word == "landed") {
            bool landed = false;
            in >> landed;
            report.landed.push_back(landed);
        } else if (word == "line") {
            std::string line;
            std::getline(in >> std::ws, line);
            report.lines.push_back(line);
        } else if (word == "complete") {
            report.complete = true;
        }
    }
    return report;
}

// A run as the player, with files limited to `fileSizeLimit` bytes: writes
// beyond it fail as on a full disk (EFBIG rather than a signal).
RunReport RunAsPlayer(const fs::path& file, rlim_t fileSizeLimit = RLIM_INFINITY) {
    test::ChildOutcome outcome = test::RunInChild([&]() -> std::string {
        if (!test::BecomePlayer()) return "could not become the player\n";
        if (fileSizeLimit != RLIM_INFINITY) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return "could not limit the file size\n";
        }
        return PlayOnce(file);
    });
    RunReport report = ParseReport(outcome.report);
    report.complete = report.complete && outcome.exitedCleanly;
    if (!report.complete) ADD_FAILURE() << "the run did not finish: " << outcome.report;
    return report;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

std::vector<std::string> DamagedFiles(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".damaged") != std::string::npos)
            names.push_back(entry.path().filename().string());
    return names;
}

// The logs SQLite keeps beside the store must be the player's to write, or
// the next run could not save; a -shm file is never made.
void ExpectUsableCompanions(const fs::path& file) {
    EXPECT_FALSE(fs::exists(file.string() + "-shm"));
    for (const char* companion : {"-wal", "-journal"}) {
        const std::string path = file.string() + companion;
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) continue;
        SCOPED_TRACE(path);
        EXPECT_EQ(info.st_mode & (S_IRUSR | S_IWUSR), static_cast<mode_t>(S_IRUSR | S_IWUSR));
        if (test::RunningAsRoot()) {
            EXPECT_EQ(info.st_uid, test::kPlayerId);
        }
    }
}

void Chmod(const fs::path& path, mode_t mode) { ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path; }

// The room a full disk leaves: the log's header and one page written.
constexpr rlim_t kRoomForOneSave = 32 + 24 + 4096 + 100;

TEST(StoreTrouble, TheFileIsKeptTheRunGoesOnInMemoryAndTheNextRunFindsEveryValue) {
    using Step = std::function<void(const fs::path& folder, const fs::path& file)>;
    const Step nothing = [](const fs::path&, const fs::path&) {};
    struct Case {
        const char* name;
        Step cause;
        Step cure;
        const char* why;  // the log line says this
        rlim_t fileSizeLimit = RLIM_INFINITY;
        bool runStartsOnFile = false;  // the trouble shows only at the first save
        std::size_t savesKept = 0;     // saves of the troubled run that reached the file
        bool noStoreYet = false;
    };
    const std::vector<Case> cases = {
        {"read-only folder", [](const fs::path& d, const fs::path&) { Chmod(d, 0555); },
         [](const fs::path& d, const fs::path&) { Chmod(d, 0755); }, "read-only"},
        {"read-only file", [](const fs::path&, const fs::path& f) { Chmod(f, 0444); },
         [](const fs::path&, const fs::path& f) { Chmod(f, 0644); }, "read-only"},
        {"unreadable file", [](const fs::path&, const fs::path& f) { Chmod(f, 0000); },
         [](const fs::path&, const fs::path& f) { Chmod(f, 0644); }, "cannot be read"},
        {"write-only file", [](const fs::path&, const fs::path& f) { Chmod(f, 0222); },
         [](const fs::path&, const fs::path& f) { Chmod(f, 0644); }, "cannot be read"},
        {"read-only log beside the file",
         [](const fs::path&, const fs::path& f) {
             std::ofstream(f.string() + "-wal").close();
             test::HandToPlayer(f.string() + "-wal");
             Chmod(f.string() + "-wal", 0444);
         },
         [](const fs::path&, const fs::path& f) { Chmod(f.string() + "-wal", 0644); }, "-wal"},
        {"full disk", nothing, nothing, "disk I/O error", 0, true, 0},
        {"disk full after one save", nothing, nothing, "disk I/O error", kRoomForOneSave, true, 1},
        {"full disk and no store yet", nothing, nothing, "disk I/O error", 0, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir root;
        const fs::path folder = root.path() / "data";
        const fs::path file = folder / kStoreFileName;
        {
            Log log;
            log.SetEcho(false);
            std::unique_ptr<Store> store = OpenStore(file, log);
            for (const auto& [key, value] : kSaved) store->SetInt(key, value);
        }
        std::string error;
        if (c.noStoreYet) {
            ASSERT_TRUE(DeleteStore(file, error)) << error;
        }
        test::HandToPlayer(folder);
        const std::string savedBytes = ReadBytes(file);
        const Values saved = c.noStoreYet ? Values{} : Apply({}, kSaved, kSaved.size());

        c.cause(folder, file);
        const RunReport troubled = RunAsPlayer(file, c.fileSizeLimit);
        c.cure(folder, file);

        ASSERT_EQ(troubled.lines.size(), 1u) << Joined(troubled.lines);
        const std::string& line = troubled.lines[0];
        EXPECT_NE(line.find(file.string()), std::string::npos) << line;
        EXPECT_NE(line.find(c.why), std::string::npos) << line;
        EXPECT_NE(line.find("progress of this run will not be kept"), std::string::npos) << line;
        EXPECT_EQ(troubled.inMemoryAtOpen, !c.runStartsOnFile);
        EXPECT_TRUE(troubled.inMemoryAtEnd);
        EXPECT_EQ(troubled.readAtOpen, Complete(c.runStartsOnFile ? saved : Values{}));
        std::vector<bool> landed(kRunWrites.size(), false);
        std::fill(landed.begin(), landed.begin() + static_cast<std::ptrdiff_t>(c.savesKept), true);
        EXPECT_EQ(troubled.landed, landed);
        // The run itself loses nothing while it lasts.
        EXPECT_EQ(troubled.readAtEnd,
                  Complete(Apply(c.runStartsOnFile ? saved : Values{}, kRunWrites, kRunWrites.size())));
        EXPECT_TRUE(ReadBytes(file) == savedBytes) << "the file was changed";
        EXPECT_EQ(DamagedFiles(folder), std::vector<std::string>{});
        ExpectUsableCompanions(file);

        const RunReport next = RunAsPlayer(file);
        EXPECT_EQ(next.lines, std::vector<std::string>{});
        EXPECT_FALSE(next.inMemoryAtOpen);
        EXPECT_FALSE(next.inMemoryAtEnd);
        EXPECT_EQ(next.readAtOpen, Complete(Apply(saved, kRunWrites, c.savesKept)));
        EXPECT_EQ(next.landed, std::vector<bool>(kRunWrites.size(), true));
        EXPECT_EQ(DamagedFiles(folder), std::vector<std::string>{});
    }
}

// Another program (the sqlite3 shell, say) in the middle of a write to the
// file: the run waits a moment, then leaves the file to it.
TEST(StoreTrouble, AFileAnotherProgramIsWritingIsLeftToIt) {
    TempDir folder;
    const fs::path file = folder.path() / kStoreFileName;
    {
        Log log;
        log.SetEcho(false);
        OpenStore(file, log)->SetInt("Score", 1200);
    }
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        ::close(ready[0]);
        ::close(release[1]);
        sqlite3* db = nullptr;
        int rc = sqlite3_open(file.c_str(), &db);
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(db, "BEGIN EXCLUSIVE; UPDATE progress SET value = 1300 WHERE key = 'Score'", nullptr,
                              nullptr, nullptr);
        const char began = rc == SQLITE_OK ? 'y' : 'n';
        if (::write(ready[1], &began, 1) != 1) ::_exit(1);
        char go;
        while (::read(release[0], &go, 1) < 0 && errno == EINTR) {}
        rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        ::_exit(rc == SQLITE_OK ? 0 : 1);
    }
    ::close(ready[1]);
    ::close(release[0]);
    char began = 0;
    ASSERT_EQ(::read(ready[0], &began, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(began, 'y');

    Log log;
    log.SetEcho(false);
    std::unique_ptr<Store> store = OpenStore(file, log);
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string& line = log.Lines()[0].text;
    EXPECT_NE(line.find(file.string()), std::string::npos) << line;
    EXPECT_NE(line.find("another program"), std::string::npos) << line;
    EXPECT_TRUE(IsInMemory(*store));
    store->SetInt("Score", 5);
    EXPECT_EQ(store->GetInt("Score"), 5);
    store.reset();
    ::close(release[1]);
    const int status = test::WaitFor(other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    Log next;
    next.SetEcho(false);
    EXPECT_EQ(OpenStore(file, next)->GetInt("Score"), 1300);
    EXPECT_TRUE(next.Lines().empty());
    EXPECT_EQ(DamagedFiles(folder.path()), std::vector<std::string>{});
}

// Both runs wait on one pipe and start when it closes; each reports whether
// it owns the file and what it logged, then holds its store until told to go.
// Every other race is on a folder where the game was played before.
TEST(StoreTrouble, OfTwoRunsStartedAtOnceExactlyOneOwnsTheFile) {
    constexpr int kRaces = 200;
    constexpr int kRacesAtOnce = 20;  // the loser waits a moment for the file: run races side by side
    struct Race {
        TempDir folder;
        fs::path file = folder.path() / kStoreFileName;
        bool played = false;
        pid_t runs[2] = {-1, -1};
        int reports[2] = {-1, -1};
    };
    for (int first = 0; first < kRaces; first += kRacesAtOnce) {
        int start[2];
        int finish[2];
        ASSERT_EQ(::pipe(start), 0);
        ASSERT_EQ(::pipe(finish), 0);
        std::vector<std::unique_ptr<Race>> races;
        for (int r = 0; r < kRacesAtOnce; ++r) {
            Race& race = *races.emplace_back(std::make_unique<Race>());
            race.played = r % 2 == 1;
            if (race.played) {
                Log log;
                log.SetEcho(false);
                OpenStore(race.file, log)->SetInt("Score", 1200);
            }
            for (int i = 0; i < 2; ++i) {
                int report[2];
                ASSERT_EQ(::pipe(report), 0);
                const pid_t child = ::fork();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    ::close(start[1]);
                    ::close(finish[1]);
                    ::close(report[0]);
                    char go;
                    while (::read(start[0], &go, 1) < 0 && errno == EINTR) {}
                    Log log;
                    log.SetEcho(false);
                    std::unique_ptr<Store> store = OpenStore(race.file, log);
                    const bool owns = !IsInMemory(*store);
                    store->SetInt("Owner", i + 1);
                    std::string text = owns ? "owns\n" : "memory\n";
                    for (const Log::Line& line : log.Lines()) text += OneLine(line.text) + "\n";
                    const bool sent = test::WriteAll(report[1], text);
                    ::close(report[1]);
                    while (::read(finish[0], &go, 1) < 0 && errno == EINTR) {}
                    store.reset();
                    ::_exit(sent ? 0 : 1);
                }
                ::close(report[1]);
                race.runs[i] = child;
                race.reports[i] = report[0];
            }
        }
        ::close(start[0]);
        ::close(finish[0]);
        ::close(start[1]);  // both runs of every race start now
        std::vector<std::vector<std::string>> reports;
        for (const auto& race : races)
            for (int report : race->reports) {
                std::istringstream in(test::ReadAll(report));
                ::close(report);
                std::vector<std::string> lines;
                for (std::string line; std::getline(in, line);) lines.push_back(line);
                reports.push_back(lines);
            }
        ::close(finish[1]);
        for (const auto& race : races)
            for (pid_t run : race->runs) {
                const int status = test::WaitFor(run);
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            }

        for (std::size_t r = 0; r < races.size(); ++r) {
            SCOPED_TRACE("race " + std::to_string(first + static_cast<int>(r)));
            const Race& race = *races[r];
            const std::vector<std::string>& a = reports[2 * r];
            const std::vector<std::string>& b = reports[2 * r + 1];
            ASSERT_FALSE(a.empty() || b.empty());
            ASSERT_NE(a[0] == "owns", b[0] == "owns") << Joined(a) << Joined(b);
            const std::vector<std::string>& owner = a[0] == "owns" ? a : b;
            const std::vector<std::string>& other = a[0] == "owns" ? b : a;
            EXPECT_EQ(owner.size(), 1u) << Joined(owner);
            ASSERT_EQ(other.size(), 2u) << Joined(other);
            EXPECT_EQ(other[0], "memory");
            EXPECT_NE(other[1].find(race.file.string()), std::string::npos) << other[1];
            EXPECT_NE(other[1].find("another run of the game"), std::string::npos) << other[1];

            Log log;
            log.SetEcho(false);
            std::unique_ptr<Store> store = OpenStore(race.file, log);
            EXPECT_FALSE(IsInMemory(*store));
            EXPECT_EQ(store->GetInt("Owner"), a[0] == "owns" ? 1 : 2);
            EXPECT_EQ(store->GetInt("Score"), race.played ? 1200 : 0);
            EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
            EXPECT_EQ(DamagedFiles(race.folder.path()), std::vector<std::string>{});
        }
        if (::testing::Test::HasFailure()) break;
    }
}

}  // namespace
}  // namespace ms
