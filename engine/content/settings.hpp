#pragma once
// The game's settings: addresses, ids and tunables from content/settings.json,
// overridable from the command line (--set key=value). Keys are dotted paths
// into the JSON document ("ads.interstitial_fill").
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace ms {

class Log;

class Settings {
public:
    // Reads a settings file; a missing or broken file logs an error and keeps what is set.
    bool LoadFile(const std::filesystem::path& file, Log& log);
    // "key=value"; returns false (and logs) when there is no '='.
    bool ApplyOverride(std::string_view assignment, Log& log);
    void Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }

    bool Has(std::string_view key) const { return values_.count(std::string(key)) != 0; }
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    int GetInt(std::string_view key, int fallback = 0) const;
    double GetDouble(std::string_view key, double fallback = 0) const;  // finite numbers only
    bool GetBool(std::string_view key, bool fallback = false) const;
    const std::map<std::string, std::string, std::less<>>& values() const { return values_; }

private:
    // Every value is kept as its text; typed getters parse it.
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace ms
