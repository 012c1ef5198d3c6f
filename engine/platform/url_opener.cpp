/*
 * Hands an accepted link to xdg-open in a process of its own and returns without waiting for it.
 * True means only that the process started, not that a page was shown.
 */
#include "engine/platform/url_opener.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

#include "engine/core/log.hpp"

extern char** environ;

namespace ms {

bool OpenUrl(std::string_view url, Log& log) {
    if (!IsOpenableUrl(url)) {
        log.Warning("URL opener: refused \"" + std::string(url) + "\" (only http, https, market and itms-apps links)");
        return false;
    }
    std::string program = "xdg-open";
    std::string argument(url);
    // posix_spawnp wants writable char pointers, hence the string copies above.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself.
    if (error != 0) {
        log.Error("URL opener: cannot start xdg-open: " + std::string(std::strerror(error)));
        return false;
    }
    log.Info("URL opener: opening " + argument);
    // Reaps the opener when it exits, so it leaves no zombie behind.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace ms
