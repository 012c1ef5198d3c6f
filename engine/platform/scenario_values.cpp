/*
 * Parses the words and texts of a script into Values. ParseValueOfType chooses the rule by type
 * name: numbers and vectors go through SplitWords and ParseNumber, lists through the JSON parser
 * and FromJson. The parsers that return bool write `out` only on success, so a caller's earlier
 * value survives a failure. Messages quote the input through ShownText to keep them short.
 */
#include "engine/platform/scenario_values.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/content/json_depth.hpp"
#include "engine/core/input_limits.hpp"

namespace ms {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Calls itself once per level of nested arrays, so callers must limit the depth of the text first.
// All numbers become doubles.
Value FromJson(const nlohmann::json& j) {
    if (j.is_boolean()) return Value(j.get<bool>());
    if (j.is_number()) return Value(j.get<double>());
    if (j.is_string()) return Value(j.get<std::string>());
    if (j.is_array()) {
        Value::List list;
        for (const auto& e : j) list.push_back(FromJson(e));
        return Value(std::move(list));
    }
    // JSON null and objects both end up as an empty Value.
    return Value();
}

}  // namespace

// The words are views into `text`, which must outlive them.
std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i])) ++i;
        std::size_t start = i;
        while (i < text.size() && !IsBlank(text[i])) ++i;
        // Trailing blanks leave `start` at the end of the text, and this test keeps them from
        // adding an empty word.
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

bool ParseNumber(std::string_view word, double& out) {
    // from_chars accepts a leading minus but no plus, so the plus is removed here; a lone "+" then
    // fails as empty.
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    if (word.empty()) return false;
    double value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Stopping early means trailing characters, as in "3x". The finite test is needed because
    // from_chars also reads "inf" and "nan".
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool ParseInt(std::string_view word, int& out) {
    double value = 0;
    // The range is checked while the value is still a double, because casting one that does not
    // fit an int is undefined. "1e3" gives 1000, "2.5" fails.
    if (!ParseNumber(word, value) || value != std::floor(value) || value < INT_MIN || value > INT_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

// Blanks are not trimmed: "3" becomes a number, but " 3" stays text.
Value ParseLooseValue(std::string_view text) {
    double number = 0;
    if (ParseNumber(text, number)) return Value(number);
    if (text == "true") return Value(true);
    if (text == "false") return Value(false);
    return Value(std::string(text));
}

bool ParseValueOfType(std::string_view typeName, bool isReference, std::string_view text, Value& out,
                      std::string& error) {
    auto words = SplitWords(text);
    if (typeName == "int" || typeName == "float") {
        double number = 0;
        if (words.size() != 1 || !ParseNumber(words[0], number)) {
            error = "expected a number, got '" + ShownText(text) + "'";
            return false;
        }
        out = Value(number);
        return true;
    }
    if (typeName == "bool") {
        if (words.size() != 1 || (words[0] != "true" && words[0] != "false")) {
            error = "expected true or false, got '" + ShownText(text) + "'";
            return false;
        }
        out = Value(words[0] == "true");
        return true;
    }
    if (typeName == "text") {
        // Uses the original text, not `words`, so that inner and outer blanks are kept.
        out = Value(std::string(text));
        return true;
    }
    if (typeName == "vec3") {
        Value::List xyz;
        for (auto w : words) {
            double number = 0;
            // Leaving early makes the list shorter than the word count: "1 x 3" has three words
            // but one number, so the size check below refuses it.
            if (!ParseNumber(w, number)) break;
            xyz.emplace_back(number);
        }
        if (words.size() != 3 || xyz.size() != 3) {
            error = "expected three numbers X Y Z, got '" + ShownText(text) + "'";
            return false;
        }
        out = Value(std::move(xyz));
        return true;
    }
    // A list is JSON: refuse nesting the parser and FromJson would have to recurse through.
    if (std::string why; (typeName.rfind("list<", 0) == 0 || !isReference) &&
                         !CheckJsonDepth(text, limits::kMaxJsonDepth, why)) {
        error = "the value: " + why;
        return false;
    }
    if (typeName.rfind("list<", 0) == 0) {
        // The false turns exceptions off; a syntax error comes back as a discarded value.
        nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_array()) {
            error = "expected a JSON list such as [1, 2], got '" + ShownText(text) + "'";
            return false;
        }
        out = FromJson(parsed);
        return true;
    }
    if (!isReference) {
        // A type this runner has no words for: take the text as written (JSON for a list).
        nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
        // Only arrays count as JSON here; other text, even a valid JSON object, goes to
        // ParseLooseValue.
        if (!parsed.is_discarded() && parsed.is_array())
            out = FromJson(parsed);
        else
            out = ParseLooseValue(text);
        return true;
    }
    if (words.empty() || (words.size() == 1 && (words[0] == "none" || words[0] == "null"))) {
        out = Value();
        return true;
    }
    if (words.size() != 1) {
        error = "expected a REF or none, got '" + ShownText(text) + "'";
        return false;
    }
    // Only the word count is checked; the REF stays text and is not resolved here.
    out = Value(std::string(words[0]));
    return true;
}

std::string ShownText(std::string_view text) {
    constexpr std::size_t kShown = 160;
    if (text.size() <= kShown) return std::string(text);
    // text[cut] is the first byte to be dropped. If it is a UTF-8 continuation byte, the cut would
    // split a character, so it moves back to that character's first byte: a two-byte character at
    // 159 and 160 gives a cut at 159.
    std::size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

// The absolute limit decides for small numbers, the relative one above a magnitude of 100: 1000000
// and 1000000.5 agree, since 0.5 is below about 1. NaN agrees with nothing.
bool NearlyEqual(double actual, double expected) {
    double difference = std::fabs(actual - expected);
    return difference <= 1e-4 || difference <= 1e-6 * std::max(std::fabs(actual), std::fabs(expected));
}

}  // namespace ms
