/*
 * Parses scenario scripts and runs them against a ScenarioDriver. ParseScenario turns the whole
 * text into steps before any of them runs, checking words against the kSteps table, and Execute
 * later relies on those checks. Print and Expect both send a query to the driver and convert the
 * answer with PrintedValue, so an expectation is compared with what a print would show. The first
 * step that fails ends the run, and its status code becomes the result.
 */
#include "engine/platform/scenario.hpp"

#include <cmath>
#include <cstdlib>
#include <ostream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/content/json_depth.hpp"
#include "engine/core/bounded_file.hpp"
#include "engine/core/game.hpp"
#include "engine/core/input_limits.hpp"
#include "engine/core/printable_text.hpp"
#include "engine/platform/scenario_values.hpp"

namespace ms {

namespace {

using Json = nlohmann::ordered_json;

// Line breaks need no place here: ParseScenario splits at '\n' and drops a '\r' before it.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimLeft(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    return s;
}

std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Takes the next word off the front of `rest`. A word in double quotes may
// hold spaces ("Main Camera"); the quotes are not part of it.
bool NextWord(std::string_view& rest, std::string_view& word) {
    // `rest` moves past the word on success, so repeated calls walk along the line. The words are
    // views into the caller's text and live only as long as it does.
    rest = TrimLeft(rest);
    if (rest.empty()) return false;
    if (rest.front() == '"') {
        std::size_t close = rest.find('"', 1);
        // The closing quote must end the word. `"Main Camera" 3` gives Main Camera and leaves `
        // 3`, while `"a"b` is read as a plain word with its quotes kept. An empty pair of quotes
        // gives an empty word, which still counts as found.
        if (close != std::string_view::npos && (close + 1 == rest.size() || IsBlank(rest[close + 1]))) {
            word = rest.substr(1, close - 1);
            rest.remove_prefix(close + 1);
            return true;
        }
    }
    std::size_t end = 0;
    while (end < rest.size() && !IsBlank(rest[end])) ++end;
    word = rest.substr(0, end);
    rest.remove_prefix(end);
    return true;
}

// After a step's own words only a comment may follow.
bool OnlyComment(std::string_view rest) {
    // The '#' has to start a word: in `wait 1 #note` it opens a comment, but in `wait 1#note` it
    // belongs to the word `1#note`.
    rest = TrimLeft(rest);
    return rest.empty() || rest.front() == '#';
}

// The words each step takes: w a word, i an integer, c a count (integer >= 0),
// s seconds (number >= 0), f a number; `text` a text to the end of the line.
struct StepSpec {
    std::string_view name;
    // One letter for each required word, in order: "wfff" is a name followed by three numbers.
    std::string_view words;
    // When set, the rest of the line is taken as it stands, so a '#' in it is part of the text and
    // not a comment.
    bool text;
    std::string_view usage;
};

// A new step needs an entry here and a branch in ScenarioRunner::Execute. The entries for print
// and expect have no words because ParseQuery reads theirs; they are listed so that FindStep knows
// the names.
constexpr StepSpec kSteps[] = {
    {"set", "wi", false, "set KEY INT"},
    {"sets", "w", true, "sets KEY TEXT"},
    {"scene", "w", false, "scene NAME"},
    {"wait", "s", false, "wait SECONDS"},
    {"real", "s", false, "real SECONDS"},
    {"frames", "c", false, "frames N"},
    {"press", "w", false, "press REF"},
    {"call", "ww", true, "call REF Class.Operation [ARG]"},
    {"touch", "w", false, "touch REF"},
    {"put", "wfff", false, "put REF X Y Z"},
    {"enter", "ww", false, "enter REF TRIGGER"},
    {"leave", "ww", false, "leave REF TRIGGER"},
    {"setf", "ww", true, "setf REF Class.field VALUE"},
    {"setshared", "w", true, "setshared Class.field VALUE"},
    {"kill", "w", false, "kill REF"},
    {"input", "wf", false, "input AXIS_OR_BUTTON VALUE"},
    {"screenshot", "", true, "screenshot FILE"},
    {"print", "", false, "print WHAT"},
    {"expect", "", false, "expect WHAT == VALUE"},
};

// Returns a pointer into the static table, or null for an unknown name.
const StepSpec* FindStep(std::string_view name) {
    for (const StepSpec& form : kSteps)
        if (form.name == name) return &form;
    return nullptr;
}

std::string StepList() {
    std::string list;
    for (const StepSpec& form : kSteps) {
        if (!list.empty()) list += ", ";
        list += form.name;
    }
    return list;
}

// Refuses bad words while the script is parsed, because Execute converts them again without
// looking at the result. The message names only the word; ParseLine adds the usage.
bool CheckWord(char kind, std::string_view word, std::string& error) {
    double number = 0;
    int whole = 0;
    switch (kind) {
        case 'i':
            if (ParseInt(word, whole)) return true;
            error = "'" + std::string(word) + "' is not a whole number";
            return false;
        case 'c':
            if (ParseInt(word, whole) && whole >= 0 && whole <= limits::kMaxRunFrames) return true;
            error = "'" + std::string(word) + "' is not a count (0 to " + std::to_string(limits::kMaxRunFrames) + ")";
            return false;
        case 's':
            // NaN fails both comparisons, so it is refused along with negative and too large
            // values.
            if (ParseNumber(word, number) && number >= 0 && number <= limits::kMaxRunSeconds) return true;
            error = fmt::format("'{}' is not a number of seconds (0 to {:g})", word, limits::kMaxRunSeconds);
            return false;
        case 'f':
            if (ParseNumber(word, number)) return true;
            error = "'" + std::string(word) + "' is not a number";
            return false;
        // 'w' lands here: any word will do, and whether it names something is found out when the
        // step runs.
        default: return true;
    }
}

// The part after "==": one blank after it belongs to the operator.
std::string AfterEquals(std::string_view rest) {
    // Further blanks belong to the value: `==  a` with two blanks expects a text that starts with
    // one. This matters for strings, which are compared exactly.
    if (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
    return std::string(rest);
}

// print WHAT ... / expect WHAT ... == VALUE
bool ParseQuery(ScenarioStep& step, std::string_view rest, std::string& error) {
    const bool expect = step.name == "expect";
    std::string_view whatName;
    if (!NextWord(rest, whatName)) {
        error = "missing WHAT (one of " + WhatNames() + ")";
        return false;
    }
    const WhatInfo* what = FindWhat(whatName);
    if (!what) {
        error = "unknown WHAT '" + std::string(whatName) + "' (one of " + WhatNames() + ")";
        return false;
    }
    // words[0] is always the WHAT. Its arguments follow either as further words or, for a text
    // query, in step.text; QueryArguments relies on this layout.
    step.words.emplace_back(whatName);

    if (what->text) {
        rest = TrimLeft(rest);
        std::string_view text = rest;
        if (expect) {
            // The text may hold "==" itself; the operator is the last one.
            std::size_t at = rest.rfind("==");
            // Walks back from the end to an `==` that stands alone. In `x == a==b` the last pair
            // touches letters and is passed over, so the text is `x` and the expected value
            // `a==b`. The test for position 0 ends the search, as at - 1 would wrap around and
            // start again from the end.
            while (at != std::string_view::npos &&
                   !((at == 0 || IsBlank(rest[at - 1])) && (at + 2 == rest.size() || IsBlank(rest[at + 2]))))
                at = at == 0 ? std::string_view::npos : rest.rfind("==", at - 1);
            if (at == std::string_view::npos) {
                error = "expect " + std::string(whatName) + " needs '== VALUE'";
                return false;
            }
            text = TrimRight(rest.substr(0, at));
            step.expected = AfterEquals(rest.substr(at + 2));
        }
        // Also catches an expect whose operator comes straight after the WHAT, which leaves
        // nothing in front of it.
        if (text.empty()) {
            error = std::string(whatName) + " needs a text";
            return false;
        }
        step.text = std::string(text);
        step.hasText = true;
        return true;
    }

    // Without the test for `==`, an expect with too few words would take the operator as an
    // argument and then complain about the wrong thing.
    for (int i = 0; i < what->words; ++i) {
        std::string_view word;
        if (!NextWord(rest, word) || (expect && word == "==")) {
            error = std::string(whatName) + " needs " + std::to_string(what->words) + " word(s) after it";
            return false;
        }
        step.words.emplace_back(word);
    }
    if (!expect) {
        if (OnlyComment(rest)) return true;
        error = "unexpected '" + std::string(TrimLeft(rest)) + "' after print " + std::string(whatName);
        return false;
    }
    std::string_view equals;
    if (!NextWord(rest, equals) || equals != "==") {
        error = "expect " + std::string(whatName) + " needs '== VALUE' after its words";
        return false;
    }
    // A comment after the value stays in it for now; Compare drops it where the value is read as
    // words. Nothing after the operator is allowed too and matches null.
    step.expected = AfterEquals(rest);
    return true;
}

// Expects a line with at least one word, since ParseScenario skips blank and comment lines. It
// gets the line with trailing blanks intact, because a text argument keeps them.
bool ParseLine(ScenarioStep& step, std::string_view line, std::string& error) {
    std::string_view rest = line;
    std::string_view name;
    NextWord(rest, name);
    step.name = std::string(name);
    const StepSpec* form = FindStep(name);
    if (!form) {
        error = "unknown step '" + step.name + "' (steps: " + StepList() + ")";
        return false;
    }
    if (step.name == "print" || step.name == "expect") {
        if (!ParseQuery(step, rest, error)) return false;
        // An expected JSON list is parsed when the step runs; its nesting is refused now.
        if (std::string_view expected = TrimLeft(step.expected); !expected.empty() && expected.front() == '[' &&
                                                                  !CheckJsonDepth(expected, limits::kMaxJsonDepth, error)) {
            error = "the expected value: " + error;
            return false;
        }
        return true;
    }

    // Takes one word from the line for each letter of the table entry, so step.words ends up with
    // as many words as Execute indexes.
    for (char kind : form->words) {
        std::string_view word;
        if (!NextWord(rest, word)) {
            error = "missing words: usage " + std::string(form->usage);
            return false;
        }
        if (!CheckWord(kind, word, error)) {
            error += " (usage " + std::string(form->usage) + ")";
            return false;
        }
        step.words.emplace_back(word);
    }
    if (form->text) {
        // An empty text is accepted: `sets KEY` stores an empty one, and the ARG of `call` may be
        // left out.
        step.text = std::string(TrimLeft(rest));
        step.hasText = true;
        return true;
    }
    if (!OnlyComment(rest)) {
        error = "unexpected '" + std::string(TrimLeft(rest)) + "': usage " + std::string(form->usage);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- JSON

Json NumberJson(double d) {
    // JSON has no form for infinity or NaN.
    if (!std::isfinite(d)) return nullptr;
    // Whole values print without a fraction, 3.0 as 3. The bound lies just under 2^53, up to which
    // a double holds each whole number exactly, and well within int64.
    if (d == std::floor(d) && std::fabs(d) < 9.0e15) return static_cast<std::int64_t>(d);
    // Most fields are floats: print them as short as the float they are (0.1, not 0.10000000149).
    float f = static_cast<float>(d);
    // fmt writes the shortest decimal that reads back as the same float, and strtod turns that
    // into the double to print. A double that is not exactly a float value fails the test and
    // keeps its full precision.
    if (static_cast<double>(f) == d) return std::strtod(fmt::format("{}", f).c_str(), nullptr);
    return d;
}

// Lists are converted recursively. A value of none of these kinds becomes null.
Json ToJson(const Value& v) {
    if (v.IsBool()) return v.AsBool();
    if (v.IsNumber()) return NumberJson(v.AsNumber());
    if (v.IsString()) return v.AsString();
    if (v.IsList()) {
        Json list = Json::array();
        for (const Value& e : v.AsList()) list.push_back(ToJson(e));
        return list;
    }
    return nullptr;
}

// The value as printed: tagged objects become {"path":..., "pos":[x, y, z]}.
Json PrintedValue(std::string_view what, const Value& v) {
    if (what != "tagged" || !v.IsList()) return ToJson(v);
    Json list = Json::array();
    for (const Value& entry : v.AsList()) {
        // Each entry has to be a list with the path first and the position second; at() throws if
        // it is shorter.
        const auto& pair = entry.AsList();
        list.push_back(Json{{"path", ToJson(pair.at(0))}, {"pos", ToJson(pair.at(1))}});
    }
    return list;
}

std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// ---------------------------------------------------------------- expectations

enum class Verdict { Equal, Differ, Malformed };

// Numbers are compared with NearlyEqual at any depth, so [1, 2.0] equals [1.0, 2].
bool SameJson(const Json& a, const Json& b) {
    if (a.is_number() && b.is_number()) return NearlyEqual(a.get<double>(), b.get<double>());
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!SameJson(a[i], b[i])) return false;
        return true;
    }
    if (a.is_object() && b.is_object()) {
        // With equal sizes, finding each key of `a` in `b` is enough, whatever the order;
        // ordered_json's own comparison would depend on it. The lookup comes before b[...], which
        // must not be used on a const object with a missing key.
        if (a.size() != b.size()) return false;
        for (auto it = a.begin(); it != a.end(); ++it)
            if (!b.contains(it.key()) || !SameJson(it.value(), b[it.key()])) return false;
        return true;
    }
    return a == b;
}

// The expected value's words, without a trailing comment.
std::vector<std::string_view> ExpectedWords(std::string_view expected) {
    std::vector<std::string_view> words;
    for (std::string_view w : SplitWords(expected)) {
        // `1 2 3 # note` yields three words. Only a '#' at the start of a word ends the list.
        if (w.front() == '#') break;
        words.push_back(w);
    }
    return words;
}

// The type of the actual value decides how the expected text is read. Malformed means the text
// cannot be read as that type, and `problem` is set; Differ means it was read but does not match.
Verdict Compare(const Json& actual, std::string_view expected, std::string& problem) {
    auto words = ExpectedWords(expected);
    if (actual.is_number()) {
        double number = 0;
        // The whole value must be one number; a comment after it has already been dropped, so `5 #
        // lives` still works.
        if (words.size() != 1 || !ParseNumber(words[0], number)) {
            problem = "expected a number, got '" + std::string(expected) + "'";
            return Verdict::Malformed;
        }
        return NearlyEqual(actual.get<double>(), number) ? Verdict::Equal : Verdict::Differ;
    }
    if (actual.is_boolean()) {
        if (words.size() != 1 || (words[0] != "true" && words[0] != "false")) {
            problem = "expected true or false, got '" + std::string(expected) + "'";
            return Verdict::Malformed;
        }
        return actual.get<bool>() == (words[0] == "true") ? Verdict::Equal : Verdict::Differ;
    }
    // Strings are compared with the whole text byte for byte, so trailing blanks, quotes and a '#'
    // all count.
    if (actual.is_string()) return actual.get<std::string>() == expected ? Verdict::Equal : Verdict::Differ;
    if (actual.is_null())
        return words.empty() || (words.size() == 1 && (words[0] == "null" || words[0] == "none")) ? Verdict::Equal
                                                                                                   : Verdict::Differ;

    // A list. A JSON list compares whole; [x, y, z] may also be written as three numbers.
    std::string_view trimmed = TrimLeft(expected);
    if (!trimmed.empty() && trimmed.front() == '[') {
        // The last argument turns exceptions off, so bad JSON comes back as a discarded value.
        // ParseLine has already limited the nesting, and the text must be JSON right to its end.
        Json parsed = Json::parse(trimmed, nullptr, false);
        if (parsed.is_discarded()) {
            problem = "'" + std::string(expected) + "' is not a JSON list";
            return Verdict::Malformed;
        }
        return SameJson(actual, parsed) ? Verdict::Equal : Verdict::Differ;
    }
    // An empty list is left out so that `== 0` reaches the entry count below. For a list of
    // numbers a single number is never a count: [1, 2, 3] against `3` is malformed, against `1 2
    // 3` equal.
    bool allNumbers = !actual.empty();
    for (const Json& e : actual) allNumbers = allNumbers && e.is_number();
    if (allNumbers) {
        Json numbers = Json::array();
        for (std::string_view w : words) {
            double number = 0;
            if (!ParseNumber(w, number)) {
                problem = "expected " + std::to_string(actual.size()) + " numbers, got '" + std::string(expected) + "'";
                return Verdict::Malformed;
            }
            numbers.push_back(number);
        }
        if (numbers.size() != actual.size()) {
            problem = "expected " + std::to_string(actual.size()) + " numbers, got '" + std::string(expected) + "'";
            return Verdict::Malformed;
        }
        return SameJson(actual, numbers) ? Verdict::Equal : Verdict::Differ;
    }
    // A whole number counts the entries; any other text matches one entry (a text, or a tagged path).
    int count = 0;
    // With two tagged objects `== 2` holds, and with none `== 0` does.
    if (words.size() == 1 && ParseInt(words[0], count))
        return static_cast<int>(actual.size()) == count ? Verdict::Equal : Verdict::Differ;
    // One matching entry is enough. The comparison uses the whole expected text, so an entry with
    // spaces in it needs no quotes.
    for (const Json& e : actual) {
        if (e.is_string() && e.get<std::string>() == expected) return Verdict::Equal;
        if (e.is_object() && e.contains("path") && e["path"] == expected) return Verdict::Equal;
    }
    return Verdict::Differ;
}

}  // namespace

// Stops at the first bad line with "label:line:" in front of the message. `out` then still holds
// the steps before that line, so it is for use only after a true return.
bool ParseScenario(std::string_view source, std::string_view label, ScenarioScript& out, std::string& error) {
    out.label = std::string(label);
    out.steps.clear();
    if (source.size() > limits::kMaxScriptBytes) {
        error = fmt::format("{}: the script is larger than {}", label, DescribeBytes(limits::kMaxScriptBytes));
        return false;
    }
    int number = 0;
    while (!source.empty()) {
        std::size_t end = source.find('\n');
        // At the last line `end` is npos, and substr then takes all that is left. A newline at the
        // very end does not produce another line.
        std::string_view line = source.substr(0, end);
        source = end == std::string_view::npos ? std::string_view() : source.substr(end + 1);
        ++number;
        // Accepts files with Windows line ends; otherwise the '\r' would end up in text arguments.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.size() > limits::kMaxScriptLineBytes) {
            error = fmt::format("{}:{}: the line is longer than {}", label, number,
                                DescribeBytes(limits::kMaxScriptLineBytes));
            return false;
        }
        // Never echo control bytes or broken UTF-8 to the terminal: a binary file stops here.
        if (!IsPrintableText(line)) {
            error = fmt::format("{}:{}: the line is not valid text: `{}`", label, number, ShownText(PrintableText(line)));
            return false;
        }
        // Skipped lines have already been counted, so the numbers in messages match the file.
        std::string_view content = TrimLeft(line);
        if (content.empty() || content.front() == '#') continue;

        ScenarioStep step;
        step.line = number;
        // Kept for messages only; the step is parsed from `line`, whose trailing blanks may
        // matter.
        step.source = std::string(TrimRight(content));
        if (!ParseLine(step, line, error)) {
            error = fmt::format("{}:{}: `{}`: {}", label, number, ShownText(step.source), error);
            return false;
        }
        out.steps.push_back(std::move(step));
    }
    return true;
}

ScenarioRunner::ScenarioRunner(ScenarioDriver& driver, std::ostream& out, std::ostream& err)
    : driver_(driver), out_(out), err_(err) {}

int ScenarioRunner::Run(std::string_view source, std::string_view label) {
    ScenarioScript script;
    std::string error;
    // A script with an error anywhere runs none of its steps.
    if (!ParseScenario(source, label, script, error)) {
        err_ << error << '\n';
        return kScenarioScriptError;
    }
    return Run(script);
}

int ScenarioRunner::RunFile(const std::filesystem::path& file) {
    std::string text, why;
    // `why` continues the sentence begun with "it" in the message below.
    if (!ReadBoundedFile(file, limits::kMaxScriptBytes, text, why)) {
        err_ << PrintableText(file.string()) << ": cannot read the script: it " << why << '\n';
        return kScenarioScriptError;
    }
    // Messages about the script's lines are labelled with the file name alone, without its folder.
    return Run(text, PrintableText(file.filename().string()));
}

// An empty script passes. Otherwise the first status that is not ok is reported with its line, and
// its code is returned without running the rest.
int ScenarioRunner::Run(const ScenarioScript& script) {
    for (const ScenarioStep& step : script.steps) {
        StepStatus status = Execute(step);
        if (status.ok()) continue;
        err_ << fmt::format("{}:{}: `{}`: {}", script.label, step.line, ShownText(step.source), status.message) << std::endl;
        return status.code;
    }
    return kScenarioPassed;
}

// Indexes `w` without checking its size, so a step must have the words its kSteps entry asks for,
// as ParseLine ensures. Branches that return {} count as passed; the others hand on the status
// they get.
StepStatus ScenarioRunner::Execute(const ScenarioStep& step) {
    const auto& w = step.words;
    auto number = [](const std::string& word) {
        double value = 0;
        ParseNumber(word, value);  // checked when the script was parsed
        return value;
    };
    const std::string& name = step.name;
    if (name == "set") {
        int value = 0;
        ParseInt(w[1], value);
        driver_.SetKey(w[0], value);
        return {};
    }
    if (name == "sets") {
        driver_.SetKeyText(w[0], step.text);
        return {};
    }
    if (name == "scene") return driver_.Scene(w[0]);
    if (name == "wait") {
        driver_.Wait(number(w[0]));
        return {};
    }
    if (name == "real") {
        driver_.Real(number(w[0]));
        return {};
    }
    if (name == "frames") {
        // The count takes a detour through double, which holds any int exactly, so the cast gives
        // back the number in the script.
        driver_.Frames(static_cast<int>(number(w[0])));
        return {};
    }
    if (name == "press") return driver_.Press(w[0]);
    if (name == "touch") return driver_.Touch(w[0]);
    if (name == "call") return driver_.CallWithText(w[0], w[1], step.text);
    if (name == "put") {
        Vec3 p(static_cast<float>(number(w[1])), static_cast<float>(number(w[2])), static_cast<float>(number(w[3])));
        return driver_.Put(w[0], p);
    }
    if (name == "enter") return driver_.Enter(w[0], w[1]);
    if (name == "leave") return driver_.Leave(w[0], w[1]);
    if (name == "setf") return driver_.SetFieldText(w[0], w[1], step.text);
    if (name == "setshared") return driver_.SetSharedText(w[0], step.text);
    if (name == "kill") return driver_.Kill(w[0]);
    if (name == "input") {
        driver_.Input(w[0], static_cast<float>(number(w[1])));
        return {};
    }
    if (name == "screenshot") return driver_.Screenshot(step.text);
    if (name == "print") return Print(step);
    if (name == "expect") return Expect(step);
    // Reached when a name has no branch above, for example one added to kSteps alone.
    return StepStatus::Error("unknown step '" + name + "'");
}

namespace {

// Leaves out words[0], the WHAT itself. A text query has exactly one argument, its text, with
// spaces kept.
std::vector<std::string> QueryArguments(const ScenarioStep& step) {
    if (step.hasText) return {step.text};
    return {step.words.begin() + 1, step.words.end()};
}

}  // namespace

StepStatus ScenarioRunner::Print(const ScenarioStep& step) {
    const std::string& what = step.words[0];
    std::vector<std::string> arguments = QueryArguments(step);
    StepResult<Value> result = driver_.Query(what, arguments);
    // A failed query writes nothing to `out`; Run reports its status.
    if (!result.status.ok()) return result.status;
    const Time& time = driver_.game().time();
    // `ref` repeats the first argument and is empty for a query without any. The keys come out in
    // this order because Json is the ordered kind.
    Json line = {{"frame", time.frameCount}, {"time", time.time}, {"what", what},
                 {"ref", arguments.empty() ? std::string() : arguments[0]}};
    line["value"] = PrintedValue(what, result.value);
    if (what == "field") line["field"] = arguments[1];
    // std::endl flushes, so a program reading the output sees each line while the run is still
    // going.
    out_ << Dump(line) << std::endl;
    return {};
}

StepStatus ScenarioRunner::Expect(const ScenarioStep& step) {
    const std::string& what = step.words[0];
    StepResult<Value> result = driver_.Query(what, QueryArguments(step));
    if (!result.status.ok()) return result.status;
    // Uses the same conversion as Print, so the output of a print can serve as a guide for writing
    // the expectation.
    Json actual = PrintedValue(what, result.value);
    std::string problem;
    switch (Compare(actual, step.expected, problem)) {
        case Verdict::Equal: return {};
        // The expectation cannot hold: a failed expectation, not a broken script.
        case Verdict::Malformed: return {kScenarioExpectFailed, problem};
        case Verdict::Differ: break;
    }
    // The actual value is shown as JSON, so a string appears in quotes: expected on, got "off".
    return {kScenarioExpectFailed, "expected " + step.expected + ", got " + Dump(actual)};
}

}  // namespace ms
