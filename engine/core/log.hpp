#pragma once
// The game's log: every line goes to the console (spdlog) and is kept for the
// run, so tests and scenarios can ask whether a line was written.
#include <string>
#include <string_view>
#include <vector>

namespace ms {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
    void Write(LogLevel level, std::string_view text);

    // True if any line written so far contains `fragment`.
    bool Contains(std::string_view fragment) const;
    const std::vector<Line>& Lines() const { return lines_; }

    // Console echo can be silenced (benchmarks, quiet tests); lines are kept either way.
    void SetEcho(bool echo) { echo_ = echo; }

private:
    std::vector<Line> lines_;
    bool echo_ = true;
};

}  // namespace ms
