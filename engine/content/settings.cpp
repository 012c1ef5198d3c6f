/*
 * Keeps settings as a flat map from dotted key to text and parses that text anew on each typed
 * read. LoadFile checks and parses a JSON file, flattens it and merges the result over what is
 * set; ApplyOverride writes single keys into the same map. Whichever runs last wins for a key, so
 * overrides have to come after the files they change. Text that does not fit the type asked for
 * gives the caller's fallback.
 */
#include "engine/content/settings.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/content/json_depth.hpp"
#include "engine/core/bounded_file.hpp"
#include "engine/core/input_limits.hpp"
#include "engine/core/log.hpp"
#include "engine/core/printable_text.hpp"

namespace ms {

namespace {

using Json = nlohmann::json;

// Joins nested keys with dots: {"ads": {"fill": 0.5}} becomes "ads.fill" = "0.5". Lists are not
// descended into, and an empty object leaves no key.
void Flatten(const Json& node, const std::string& prefix, std::map<std::string, std::string, std::less<>>& out) {
    if (node.is_object()) {
        for (const auto& [key, child] : node.items()) Flatten(child, prefix.empty() ? key : prefix + "." + key, out);
        return;
    }
    if (node.is_string())
        out[prefix] = node.get<std::string>();
    else if (node.is_null())
        out[prefix] = "";
    else
        out[prefix] = node.dump();  // numbers as their JSON text, "true"/"false", lists as JSON
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}

// std::from_chars takes neither leading blanks nor a '+', so both are removed first. The end check
// refuses trailing text: "12px" fails instead of giving 12.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool Settings::LoadFile(const std::filesystem::path& file, Log& log) {
    std::string text, why;
    if (!ReadBoundedFile(file, limits::kMaxContentFileBytes, text, why)) {
        log.Error("settings: cannot read " + file.string() + ": it " + why);
        return false;
    }
    // Flatten calls itself for each nested object, so the depth is bounded before a tree is built.
    if (!CheckJsonDepth(text, limits::kMaxJsonDepth, why)) {
        log.Error("settings: " + file.string() + ": " + why);
        return false;
    }
    Json doc;
    try {
        doc = Json::parse(text);
    } catch (const Json::exception& e) {
        std::string what = e.what();
        // Drops the library's bracketed exception tag and keeps the readable part after it.
        if (auto close = what.find("] "); close != std::string::npos) what = what.substr(close + 2);
        log.Error("settings: " + file.string() + ": " + what);
        return false;
    }
    if (!doc.is_object()) {
        log.Error("settings: " + file.string() + ": expected a JSON object at the top");
        return false;
    }
    // Failures have returned by now, so a bad file leaves values_ as it was. Keys the file does
    // not name keep their values.
    std::map<std::string, std::string, std::less<>> read;
    Flatten(doc, "", read);
    for (auto& [key, value] : read) values_[key] = std::move(value);
    return true;
}

bool Settings::ApplyOverride(std::string_view assignment, Log& log) {
    auto eq = assignment.find('=');
    std::string_view key = eq == std::string_view::npos ? std::string_view() : Trim(assignment.substr(0, eq));
    if (key.empty()) {
        log.Error("settings: expected key=value, got \"" + PrintableText(assignment) + "\"");
        return false;
    }
    // Split at the first '=', so "a=b=c" sets "a" to "b=c". The value keeps its blanks and may be
    // empty; GetString then returns the empty text, not its fallback.
    values_[std::string(key)] = std::string(assignment.substr(eq + 1));
    return true;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string(fallback) : it->second;
}

int Settings::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    int i = 0;
    if (ParseWhole(it->second, i)) return i;
    // "30.0" or "1e3" are whole numbers too.
    double d = 0;
    // The range is checked before the cast, because converting a double that does not fit an int
    // is undefined. "30.5", "1e10" and "nan" all end at the fallback.
    if (ParseWhole(it->second, d) && d == std::floor(d) && d >= std::numeric_limits<int>::min() &&
        d <= std::numeric_limits<int>::max())
        return static_cast<int>(d);
    return fallback;
}

double Settings::GetDouble(std::string_view key, double fallback) const {
    auto it = values_.find(key);
    double d = 0;
    // "inf" and "nan" parse too, but no setting means them.
    if (it == values_.end() || !ParseWhole(it->second, d) || !std::isfinite(d)) return fallback;
    return d;
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    std::string_view v = Trim(it->second);
    if (v == "true" || v == "1") return true;
    if (v == "false" || v == "0") return false;
    return fallback;
}

}  // namespace ms
