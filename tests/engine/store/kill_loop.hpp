#pragma once
// A run of the game killed without warning, over and over, on one store. The
// child (a function that never returns) saves as the game does and reports
// each save on a pipe: "save KEY VALUE" before it starts, "saved" once it has
// returned, anything else as trouble. The parent kills it at a random instant
// (during the open as well as between or inside saves), then opens the store
// and finds every reported save; the one under way may hold either value.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/store/sqlite_store.hpp"
#include "tests/engine/store/child_process.hpp"

namespace ms::test {

using KillClock = std::chrono::steady_clock;

inline bool IsInMemory(const Store& store) {
    const auto* sqlite = dynamic_cast<const SqliteStore*>(&store);
    return sqlite && sqlite->InMemory();
}

// Sends one report line; a broken pipe ends the child.
inline void Report(int fd, const std::string& text) {
    if (!WriteAll(fd, text)) ::_exit(2);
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
inline void ReadReports(int fd, std::string& pending, Reported& reported, std::optional<KillClock::time_point> deadline) {
    for (;;) {
        // To the microsecond: a run's first save may begin within a millisecond of its start.
        timespec timeout{};
        if (deadline) {
            const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(*deadline - KillClock::now());
            if (left.count() <= 0) return;
            timeout.tv_sec = static_cast<time_t>(left.count() / 1000000000);
            timeout.tv_nsec = static_cast<long>(left.count() % 1000000000);
        }
        pollfd wait{fd, POLLIN, 0};
        const int ready = ::ppoll(&wait, 1, deadline ? &timeout : nullptr, nullptr);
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


// How long a run of `play` takes, from its start, to finish `saves` saves (on
// a store of its own at `file`): kill instants are drawn over that span, so a
// slow build (the sanitizers) is killed as often inside its saves as a fast one.
// With `saves` 0: until the first save has begun.
inline int MicrosUntilSaves(const std::filesystem::path& file, int saves,
                            const std::function<void(const std::filesystem::path&, int)>& play) {
    int ends[2];
    if (::pipe(ends) != 0) return 0;
    const auto start = KillClock::now();
    const pid_t child = ::fork();
    if (child < 0) return 0;
    if (child == 0) {
        ::close(ends[0]);
        play(file, ends[1]);
        ::_exit(4);
    }
    ::close(ends[1]);
    Reported reported;
    std::string pending;
    const auto giveUp = start + std::chrono::minutes(2);
    auto done = [&] { return saves > 0 ? reported.saves >= saves : reported.saves > 0 || reported.underWay; };
    while (!done() && reported.trouble.empty() && KillClock::now() < giveUp)
        ReadReports(ends[0], pending, reported, KillClock::now() + std::chrono::milliseconds(1));
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(KillClock::now() - start).count();
    ::kill(child, SIGKILL);
    ::close(ends[0]);
    WaitFor(child);
    EXPECT_EQ(reported.trouble, "");
    EXPECT_TRUE(done()) << "the run made too few saves in two minutes";
    return static_cast<int>(took);
}

struct KillRun {
    Reported reported;
    int killsBeforeAnySave = 0;
    int killsWithASaveUnderWay = 0;
};

// Starts `play(file, reportFd)` in a child `kills` times and kills it after a
// random 0 .. `latestKillUs` microseconds each time, checking the store after
// every kill. `before` is what earlier kills on the same file saw saved.
// Failures are the test's.
inline KillRun KillRepeatedly(const std::filesystem::path& file, int kills, int latestKillUs,
                              const std::function<void(const std::filesystem::path&, int)>& play,
                              const Reported& before = {}) {
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killAfterUs(0, latestKillUs);

    KillRun run;
    run.reported = before;
    Reported& reported = run.reported;
    for (int kill = 0; kill < kills; ++kill) {
        const int afterUs = killAfterUs(random);
        SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(afterUs) + " us");
        int ends[2];
        if (::pipe(ends) != 0) {
            ADD_FAILURE() << "no pipe";
            break;
        }
        const int savesBefore = reported.saves;
        const pid_t child = ::fork();
        if (child < 0) {
            ADD_FAILURE() << "no fork";
            break;
        }
        if (child == 0) {
            ::close(ends[0]);
            play(file, ends[1]);
            ::_exit(4);
        }
        ::close(ends[1]);
        std::string pending;
        ReadReports(ends[0], pending, reported, KillClock::now() + std::chrono::microseconds(afterUs));
        ::kill(child, SIGKILL);
        // What the child wrote before it died is still in the pipe.
        ReadReports(ends[0], pending, reported, std::nullopt);
        ::close(ends[0]);
        const int status = WaitFor(child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the run ended by itself";
        EXPECT_EQ(reported.trouble, "");
        if (reported.saves == savesBefore && !reported.underWay) ++run.killsBeforeAnySave;
        if (reported.underWay) ++run.killsWithASaveUnderWay;

        Log log;
        log.SetEcho(false);
        std::unique_ptr<Store> store = OpenStore(file, log);
        EXPECT_FALSE(IsInMemory(*store));
        if (!log.Lines().empty()) ADD_FAILURE() << log.Lines().front().text;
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
    return run;
}

}  // namespace ms::test
