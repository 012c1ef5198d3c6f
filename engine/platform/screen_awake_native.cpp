#include "engine/platform/screen_awake.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/log.hpp"

extern char** environ;

namespace ms {
namespace {

// Runs `xdg-screensaver ACTION WINDOW` and waits for it; it returns at once
// (suspend leaves a helper of its own running until the window is gone).
bool RunScreensaverTool(const char* action, const std::string& window, std::string& error) {
    std::string program = "xdg-screensaver", verb = action, id = window;
    char* argv[] = {program.data(), verb.data(), id.data(), nullptr};
    // Its own complaints (a desktop without the tools it drives) stay out of the game's output.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int e = posix_spawnp(&pid, program.c_str(), &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (e != 0) {
        error = std::strerror(e);
        return false;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "xdg-screensaver " + verb + " failed";
        return false;
    }
    return true;
}

}  // namespace

ScreenAwake::ScreenAwake(unsigned long x11Window, Log& log) {
    if (x11Window == 0) return;
    char id[32];
    std::snprintf(id, sizeof id, "0x%lx", x11Window);
    window_ = id;
    std::string error;
    active_ = RunScreensaverTool("suspend", window_, error);
    if (!active_) log.Info("screen may blank while playing: " + error);
}

ScreenAwake::~ScreenAwake() {
    if (!active_) return;
    std::string ignored;
    RunScreensaverTool("resume", window_, ignored);
}

}  // namespace ms
