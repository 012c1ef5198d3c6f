// The settings file and command-line overrides. The input is read twice: as
// a settings file, and line by line as key=value overrides. A file that does
// not load leaves what was set before, an override that is taken reads back
// as written, and every value reads through each typed getter without fault.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/content/settings.hpp"
#include "engine/core/log.hpp"
#include "engine/testing/temp_dir.hpp"
#include "fuzz/fuzz_game.hpp"

namespace {

void ReadEveryValue(const ms::Settings& settings) {
    for (const auto& [key, text] : settings.values()) {
        if (settings.GetString(key, "\x01") != text) ms::fuzz::Broken("a setting reads back changed", key);
        (void)settings.GetInt(key, -7);
        (void)settings.GetDouble(key, -7.5);
        (void)settings.GetBool(key, true);
    }
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ms::TempDir folder;
    const std::string_view text = ms::fuzz::AsText(data, size);
    const auto file = folder.Write("settings.json", text);

    ms::Log log;
    log.SetEcho(false);
    ms::Settings settings;
    settings.Set("kept.before", "42");
    if (!settings.LoadFile(file, log)) {
        if (log.Lines().empty()) ms::fuzz::Broken("a settings file failed to load without a log line");
        if (settings.values().size() != 1 || settings.GetInt("kept.before") != 42)
            ms::fuzz::Broken("a settings file that failed to load changed the settings");
    }
    ReadEveryValue(settings);

    ms::Settings overrides;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const std::size_t eq = line.find('=');
        const bool hasKey = eq != std::string_view::npos && !Trimmed(line.substr(0, eq)).empty();
        const bool taken = overrides.ApplyOverride(line, log);
        if (taken && !hasKey) ms::fuzz::Broken("an override without a key was taken", line);
        if (taken && overrides.GetString(Trimmed(line.substr(0, eq))) != line.substr(eq + 1))
            ms::fuzz::Broken("an override does not read back as written", line);
    }
    ReadEveryValue(overrides);
    return 0;
}
