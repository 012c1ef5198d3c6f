// A run of the game killed without warning, over and over, on one store: the
// child saves missions as the mission end does and reports each save before
// it starts and once it has returned; the parent kills it at a random instant
// (during the open as well as between or inside saves), then opens the store
// and finds every reported save.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/store/sqlite_store.hpp"
#include "engine/testing/temp_dir.hpp"
#include "tests/engine/store/child_process.hpp"

namespace ms {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kLevels = 8;
constexpr int kCoinsPerKill = 100;
constexpr int kStarHealth[] = {0, 0, 70, 100};  // the health a mission needs for each star

bool IsInMemory(const Store& store) {
    const auto* sqlite = dynamic_cast<const SqliteStore*>(&store);
    return sqlite && sqlite->InMemory();
}

// The child: missions one after another, from where the last run left off,
// each saved as the game saves a won mission. Never returns.
[[noreturn]] void PlayMissions(const fs::path& file, int reportFd) {
    auto send = [&](const std::string& text) {
        if (!test::WriteAll(reportFd, text)) ::_exit(2);
    };
    Log log;
    log.SetEcho(false);
    std::unique_ptr<Store> store = OpenStore(file, log);
    if (IsInMemory(*store) || !log.Lines().empty()) {
        send("trouble " + (log.Lines().empty() ? std::string("in memory") : log.Lines().front().text) + "\n");
        ::_exit(3);
    }
    auto save = [&](const std::string& key, int value) {
        send("save " + key + " " + std::to_string(value) + "\n");
        store->SetInt(key, value);
        send("saved\n");
    };
    for (int level = store->GetInt("CurrentLevel") % kLevels + 1;; level = level % kLevels + 1) {
        save("CurrentLevel", level);
        save("CurrentItemInPlay", level % 4);
        const int health = level * 37 % 121;
        const int kills = 2 + level % 3;
        const std::string stars = "Stars" + std::to_string(level);
        for (int star = 1; star <= 3 && health >= kStarHealth[star]; ++star) save(stars, star);
        save("Level" + std::to_string(level), 1);
        save("Score", store->GetInt("Score") + kCoinsPerKill * kills);
    }
}

// What the parent knows from the reports: every save that returned, and the
// one under way when the child died, which may or may not have reached the file.
struct Reported {
    std::map<std::string, int> saved;
    std::optional<std::pair<std::string, int>> underWay;
    int saves = 0;
    std::string trouble;

    void Take(const std::string& line) {
        std::istringstream in(line);
        std::string word;
        in >> word;
        if (word == "save") {
            std::pair<std::string, int> save;
            in >> save.first >> save.second;
            underWay = save;
        } else if (word == "saved" && underWay) {
            saved[underWay->first] = underWay->second;
            underWay.reset();
            ++saves;
        } else {
            trouble += line + "\n";
        }
    }
};

// Reads the child's reports into `reported` until `deadline`, or until the
// child has gone and the pipe is empty when `deadline` is nothing.
void ReadReports(int fd, std::string& pending, Reported& reported, std::optional<Clock::time_point> deadline) {
    for (;;) {
        int timeout = -1;
        if (deadline) {
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(*deadline - Clock::now());
            if (left.count() <= 0) return;
            timeout = static_cast<int>((left.count() + 999) / 1000);
        }
        pollfd wait{fd, POLLIN, 0};
        const int ready = ::poll(&wait, 1, timeout);
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) continue;  // the deadline is checked above
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        pending.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
            reported.Take(pending.substr(0, end));
    }
}

TEST(StoreKill, EveryReportedSaveSurvivesTwoHundredKills) {
    constexpr int kKills = 200;
    constexpr int kLatestKillUs = 6000;  // the open takes about a millisecond: some kills land in it
    TempDir folder;
    const fs::path file = folder.path() / kStoreFileName;
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killAfterUs(0, kLatestKillUs);

    Reported reported;
    int killsBeforeAnySave = 0;
    int killsWithASaveUnderWay = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const int afterUs = killAfterUs(random);
        SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(afterUs) + " us");
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        const int savesBefore = reported.saves;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ends[0]);
            PlayMissions(file, ends[1]);
        }
        ::close(ends[1]);
        std::string pending;
        ReadReports(ends[0], pending, reported, Clock::now() + std::chrono::microseconds(afterUs));
        ::kill(child, SIGKILL);
        // What the child wrote before it died is still in the pipe.
        ReadReports(ends[0], pending, reported, std::nullopt);
        ::close(ends[0]);
        const int status = test::WaitFor(child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the run ended by itself";
        ASSERT_EQ(reported.trouble, "");
        if (reported.saves == savesBefore && !reported.underWay) ++killsBeforeAnySave;
        if (reported.underWay) ++killsWithASaveUnderWay;

        Log log;
        log.SetEcho(false);
        std::unique_ptr<Store> store = OpenStore(file, log);
        ASSERT_FALSE(IsInMemory(*store));
        ASSERT_TRUE(log.Lines().empty()) << log.Lines().front().text;
        for (const auto& [key, value] : reported.saved) {
            if (reported.underWay && reported.underWay->first == key) continue;
            EXPECT_EQ(store->GetInt(key, -1), value) << key;
        }
        if (reported.underWay) {
            const auto& [key, value] = *reported.underWay;
            const int stored = store->GetInt(key, -1);
            const auto before = reported.saved.find(key);
            const int old = before == reported.saved.end() ? -1 : before->second;
            EXPECT_TRUE(stored == value || stored == old) << key << " holds " << stored;
            // The next run goes on from what the file holds.
            if (stored == value) reported.saved[key] = value;
            reported.underWay.reset();
        }
        if (::testing::Test::HasFailure()) break;
    }
    // The kills fell while opening, between saves and inside them, and the
    // runs got on with the game.
    EXPECT_GT(killsBeforeAnySave, 0);
    EXPECT_GT(killsWithASaveUnderWay, 0);
    EXPECT_GT(reported.saves, kKills);
    EXPECT_GT(reported.saved.at("Score"), 0);
}

}  // namespace
}  // namespace ms
