// The content loader's JSON reader against nlohmann's parser, which it must
// match exactly: the same values (numbers as nlohmann's get<double> has them,
// texts unescaped alike), the same key order, the same refusals and messages.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/content.hpp"
#include "engine/content/json_tree.hpp"

namespace ms::content_detail {
namespace {

using Json = nlohmann::ordered_json;
using Kind = JsonTree::Kind;

// Writes a double so that equal strings mean equal values: 17 significant digits are enough to
// tell any two doubles apart. Negative zero gets its own form, "neg-0" against "0", because
// comparing the doubles with == would treat the two as equal.
std::string Number(double d) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", d);
    return (std::signbit(d) && d == 0 ? "neg" : "") + std::string(buffer);
}

// Writes a tree node in a plain form made only for comparing, so it must agree character for
// character with the overload for nlohmann's values below. Each entry is followed by a comma, even
// the last, and texts are not escaped again: {"a": [1]} becomes {'a':[1,],}. Lists and objects
// both go through Entries, and only objects read the key, so key order shows in the result.
std::string Dump(const JsonTree& tree, const JsonTree::Node& n) {
    switch (n.kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return n.boolean ? "true" : "false";
        case Kind::Number: return Number(n.number);
        case Kind::Text: return "'" + std::string(n.text()) + "'";
        case Kind::List: {
            std::string out = "[";
            for (const auto& e : tree.Entries(n)) out += Dump(tree, e.value) + ",";
            return out + "]";
        }
        case Kind::Object: {
            std::string out = "{";
            for (const auto& e : tree.Entries(n)) out += "'" + std::string(e.key()) + "':" + Dump(tree, e.value) + ",";
            return out + "}";
        }
    }
    // The switch has no default, so this is reached only when a kind matches none of the cases;
    // the "?" then differs from the expected dump.
    return "?";
}

// The same form from nlohmann's side. Integers are turned into doubles here, so 9007199254740993
// (2^53 + 1) is expected as 9007199254740992. ordered_json keeps the keys in source order, which a
// sorted object would hide.
std::string Dump(const Json& j) {
    if (j.is_null()) return "null";
    if (j.is_boolean()) return j.get<bool>() ? "true" : "false";
    if (j.is_number()) return Number(j.get<double>());
    if (j.is_string()) return "'" + j.get<std::string>() + "'";
    if (j.is_array()) {
        std::string out = "[";
        for (const Json& e : j) out += Dump(e) + ",";
        return out + "]";
    }
    std::string out = "{";
    for (const auto& [k, v] : j.items()) out += "'" + k + "':" + Dump(v) + ",";
    return out + "}";
}

// nlohmann's message without its "[json.exception...] " prefix, or "" when it parses.
std::string NlohmannError(const std::string& text) {
    // Catches the library's base exception, since a refusal is not always a syntax error: a number
    // too large for a double, such as 1e400, is reported as out of range. The prefix ends at the
    // first "] ", and the text after it is what the tree's error must equal.
    try {
        (void)Json::parse(text);
    } catch (const Json::exception& e) {
        std::string what = e.what();
        return what.substr(what.find("] ") + 2);
    }
    return "";
}

TEST(JsonTree, ReadsValuesAsNlohmannDoes) {
    // The long numbers sit on the edges of the integer types: 18446744073709551615 is the largest
    // unsigned 64-bit value and -9223372036854775808 the smallest signed one, and their neighbours
    // one step further must be read as doubles. 1e-400 is too small for a double and is accepted
    // as zero.
    const std::vector<std::string> values = {
        "null", "true", "false", "\"\"", "[]", "{}", " [ 1 , [ ] , { } ]\n",
        // numbers: whole ones as 64-bit integers where they fit, so -0 is 0
        "0", "-0", "7", "-12", "1.5", "-0.0", "-2.5e3", "1E+2", "4e-2", "0.1", "3.141592653589793238",
        "12.375", "-7.25", "900719925474099.3", "9007199254740993.5", "123456789.123456789", "1.7976931348623157",
        "0.0000000000000000000001", "0.00000000000000000000001", "2.2250738585072014e-308",
        "9007199254740993", "18446744073709551615", "18446744073709551616", "-9223372036854775808",
        "-9223372036854775809", "123456789012345678901234567890", "1e-400",
        // escapes and UTF-8
        R"("q\"b\\s\/b\bf\fn\nr\rt\t")", R"("\u00e9\u20AC\ud83d\ude00\u0000x")", "\"é€😀\"",
        R"("plain, then \u0041 escaped, then plain")",
        // order, nesting, keys with escapes
        R"({"z": 1, "a": [true, null, {"k\u00e9y": "v"}], "m": {"": 2}})",
    };
    for (const std::string& value : values) {
        // The value is placed before a second member, so the reader must stop exactly at its end
        // to find the comma and the anchor. The named string has to outlive the tree, whose
        // unescaped texts point into it.
        const std::string text = R"({"value": )" + value + R"(, "anchor": "unescaped"})";
        SCOPED_TRACE(text);
        JsonTree tree;
        std::string error;
        // The 64 is the deepest nesting allowed. A failed parse ends the test here, because the
        // lines below use the root.
        ASSERT_TRUE(tree.Parse(text, 64, error)) << error;
        EXPECT_EQ(Dump(tree, tree.root()), Dump(Json::parse(text)));
        // A text read in place points into the source: the quick reader took the file.
        const std::string_view anchor = tree.Find(tree.root(), "anchor")->text();
        EXPECT_TRUE(anchor.data() >= text.data() && anchor.data() < text.data() + text.size());
    }
}

TEST(JsonTree, ReadsEveryShippedSceneAndPrefabAsNlohmannDoes) {
    int files = 0;
    for (const char* folder : {"scenes", "prefabs"})
        for (const auto& file : std::filesystem::directory_iterator(DefaultContentDir() / folder)) {
            if (file.path().extension() != ".json") continue;
            SCOPED_TRACE(file.path().string());
            // Binary mode keeps the bytes as they are on disk, with no line ending translation, so
            // both parsers see the same text.
            std::ifstream in(file.path(), std::ios::binary);
            std::stringstream read;
            read << in.rdbuf();
            const std::string text = read.str();  // the tree's texts point into it
            JsonTree tree;
            std::string error;
            ASSERT_TRUE(tree.Parse(text, 256, error)) << error;
            EXPECT_EQ(Dump(tree, tree.root()), Dump(Json::parse(text)));
            ++files;
        }
    // Without a count the test would pass on folders that hold no JSON files at all.
    EXPECT_GT(files, 10);
}

TEST(JsonTree, ARepeatedKeyKeepsItsFirstPlaceAndLastValue) {
    const std::string text = R"({"a": 1, "b": {"x": 1, "x": [2]}, "a": 3})";
    JsonTree tree;
    std::string error;
    ASSERT_TRUE(tree.Parse(text, 64, error)) << error;
    // The expected text is written out as well as compared with nlohmann. The second "a" puts 3 in
    // the slot before "b", and inside "b" the number 1 gives way to the list [2], so a replaced
    // value may also change kind.
    EXPECT_EQ(Dump(tree, tree.root()), "{'a':3,'b':{'x':[2,],},}");
    EXPECT_EQ(Dump(tree, tree.root()), Dump(Json::parse(text)));
}

TEST(JsonTree, RefusesWhatNlohmannRefusesWithItsMessage) {
    // Besides broken structure, numbers and words, the texts hold lone surrogate escapes, raw
    // control characters and bad UTF-8: a stray byte, an overlong form, an encoded surrogate, a
    // cut sequence and a code point past U+10FFFF. The last three try a byte order mark alone,
    // before a list, and cut short.
    const std::vector<std::string> texts = {
        "", " ", "{", "[1,]", "[1 2]", "{\"a\" 1}", "{a: 1}", "{\"a\": }", "{\"a\": 1,}", "[1] x", "[] []",
        "[01]", "[1.]", "[.5]", "[-]", "[+1]", "[1e]", "[1e+]", "[-a]", "[tru]", "[nul]", "[True]",
        R"(["\x"])", R"(["\u12"])", R"(["\u12g4"])", R"(["\ud800"])", R"(["\udc00"])", R"(["\ud800\u0041"])",
        "[\"tab\there\"]", "[\"line\nbreak\"]", "[\"open", "[\"\xff\"]", "[\"\xc0\xaf\"]", "[\"\xed\xa0\x80\"]",
        "[\"\xe2\x82\"]", "[\"\xf4\x90\x80\x80\"]", "[1e400]", "[-1e400]", "\xef\xbb\xbf", "\xef\xbb\xbf[1]", "\xef\xbb[1]",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::string expected = NlohmannError(text);
        JsonTree tree;
        std::string error;
        const bool read = tree.Parse(text, 64, error);
        // An empty expected message means that nlohmann took the text, as it does for a list after
        // a full byte order mark. The reader must then succeed too, leave its error empty and give
        // the same values.
        EXPECT_EQ(read, expected.empty());
        EXPECT_EQ(error, expected);
        if (read) EXPECT_EQ(Dump(tree, tree.root()), Dump(Json::parse(text)));
    }
}

TEST(JsonTree, RefusesNestingPastTheLimitBeforeSyntax) {
    JsonTree tree;
    std::string error;
    // The outer list is level 1, the object level 2 and the inner list level 3, so a limit of 3
    // just passes. With 2, the refusal points at the bracket that opens level 3, in column 8.
    EXPECT_TRUE(tree.Parse(R"([{"a": [1]}])", 3, error)) << error;
    EXPECT_FALSE(tree.Parse(R"([{"a": [1]}])", 2, error));
    EXPECT_EQ(error, "lists and objects nested deeper than 2 levels (line 1, column 8)");
    // The depth is checked first, as before any parsing: the broken end is not reached.
    EXPECT_FALSE(tree.Parse("[\n [[ \"]]]\" ,", 2, error));
    // The first line opens level 1, and the second opens levels 2 and 3 in columns 2 and 3. The
    // brackets inside the quoted text and the missing end play no part in the message.
    EXPECT_EQ(error, "lists and objects nested deeper than 2 levels (line 2, column 3)");
}

}  // namespace
}  // namespace ms::content_detail
