#pragma once
// Runs of the game in forked children, for tests that need a real process:
// one that holds the store while another starts, one killed without warning,
// one run as an ordinary player so that file modes bind (root reads and
// writes whatever the modes say).
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

namespace ms::test {

// The id a root test drops to: "nobody" on Debian.
inline constexpr uid_t kPlayerId = 65534;

inline bool RunningAsRoot() { return ::geteuid() == 0; }

// Gives `path` and everything under it to the player the children run as.
inline void HandToPlayer(const std::filesystem::path& path) {
    if (!RunningAsRoot()) return;
    std::error_code ec;
    if (::lchown(path.c_str(), kPlayerId, kPlayerId) != 0) return;
    if (!std::filesystem::is_directory(path, ec)) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ec)) {
        [[maybe_unused]] const int ignored = ::lchown(entry.path().c_str(), kPlayerId, kPlayerId);
    }
}

// In a child: from root down to the player, for good. False if that failed.
inline bool BecomePlayer() {
    if (!RunningAsRoot()) return true;
    return ::setgroups(0, nullptr) == 0 && ::setgid(kPlayerId) == 0 && ::setuid(kPlayerId) == 0 &&
           ::geteuid() == kPlayerId;
}

// Writes all of `text` to `fd`; false if the pipe broke.
inline bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads `fd` to its end.
inline std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return text;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

inline int WaitFor(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    return status;
}

struct ChildOutcome {
    std::string report;  // what the child wrote back
    bool exitedCleanly = false;
};

// Runs `body` in a forked child and returns the text it produced. The child
// leaves with _exit, so nothing of the test process runs twice.
inline ChildOutcome RunInChild(const std::function<std::string()>& body) {
    int ends[2];
    if (::pipe(ends) != 0) return {};
    const pid_t child = ::fork();
    if (child < 0) return {};
    if (child == 0) {
        ::close(ends[0]);
        const bool sent = WriteAll(ends[1], body());
        ::_exit(sent ? 0 : 1);
    }
    ::close(ends[1]);
    ChildOutcome outcome;
    outcome.report = ReadAll(ends[0]);
    ::close(ends[0]);
    const int status = WaitFor(child);
    outcome.exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return outcome;
}

}  // namespace ms::test
