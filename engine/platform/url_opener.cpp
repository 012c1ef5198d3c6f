#include "engine/platform/url_opener.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

#include "engine/core/log.hpp"

extern char** environ;

namespace ms {

namespace {

constexpr std::array<std::string_view, 4> kSchemes = {"http://", "https://", "market://", "itms-apps://"};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    for (std::string_view scheme : kSchemes)
        if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    return false;
}

bool OpenUrl(std::string_view url, Log& log) {
    if (!IsOpenableUrl(url)) {
        log.Warning("URL opener: refused \"" + std::string(url) + "\" (only http, https, market and itms-apps links)");
        return false;
    }
    std::string program = "xdg-open";
    std::string argument(url);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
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
