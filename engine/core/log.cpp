#include "engine/core/log.hpp"

#include <spdlog/spdlog.h>

namespace ms {

namespace {
// Keeps a long run from growing: old lines are dropped first. Some behaviours
// write a line every frame, so the bound is what a few minutes of that take.
constexpr std::size_t kMaxKeptLines = 20000;
}

void Log::Write(LogLevel level, std::string_view text) {
    if (lines_.size() >= kMaxKeptLines) lines_.erase(lines_.begin(), lines_.begin() + kMaxKeptLines / 2);
    lines_.push_back({level, std::string(text)});
    if (!echo_) return;
    switch (level) {
        case LogLevel::Info: spdlog::info("{}", text); break;
        case LogLevel::Warning: spdlog::warn("{}", text); break;
        case LogLevel::Error: spdlog::error("{}", text); break;
    }
}

bool Log::Contains(std::string_view fragment) const {
    for (const Line& line : lines_)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace ms
