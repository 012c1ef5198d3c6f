// Settings: a JSON file flattened to dotted keys, values kept as text,
// command-line overrides, typed reads that fall back on text that does not parse.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/content/content.hpp"
#include "engine/content/settings.hpp"
#include "engine/core/game.hpp"
#include "engine/core/log.hpp"
#include "tests/engine/content/content_fixture.hpp"

namespace ms::content_test {
namespace {

constexpr const char* kFile = R"({
  "promo": {"feed_url": "http://127.0.0.1:8765/feed.json", "timeout": 10},
  "ads": {"network_a": {"fill": 0.75, "enabled": true}},
  "gift": {"hours": 4},
  "tiers": [1, 2, 3],
  "nothing": null
})";

// Nested objects become dotted keys, but an array stays one value holding its JSON text, and null
// becomes an empty text under a key that exists.
TEST(ContentSettings, FlattensToDottedKeysWithTextValues) {
    TempContent content;
    content.Write("settings.json", kFile);
    Settings settings;
    Log log;
    log.SetEcho(false);
    // One key the file also has and one it lacks: loading replaces the first, 2 becoming 4, and
    // leaves the second alone.
    settings.Set("gift.hours", "2");
    settings.Set("kept", "yes");
    ASSERT_TRUE(settings.LoadFile(content.dir() / "settings.json", log));
    const std::map<std::string, std::string, std::less<>> expected = {
        {"promo.feed_url", "http://127.0.0.1:8765/feed.json"},
        {"promo.timeout", "10"},
        {"ads.network_a.fill", "0.75"},
        {"ads.network_a.enabled", "true"},
        {"gift.hours", "4"},
        {"tiers", "[1,2,3]"},
        {"nothing", ""},
        {"kept", "yes"},
    };
    EXPECT_EQ(settings.values(), expected);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(ContentSettings, OverridesReplaceFileValues) {
    TempContent content;
    content.Write("settings.json", kFile);
    Settings settings;
    Log log;
    log.SetEcho(false);
    ASSERT_TRUE(settings.LoadFile(content.dir() / "settings.json", log));
    // The value contains another "=", so the split has to happen at the first one: the key ends
    // there and "?a=b" stays in the value.
    EXPECT_TRUE(settings.ApplyOverride("promo.feed_url=http://127.0.0.1:9000/f?a=b", log));
    EXPECT_TRUE(settings.ApplyOverride("gift.hours=0", log));
    EXPECT_TRUE(settings.ApplyOverride("new.key=", log));
    EXPECT_EQ(settings.GetString("promo.feed_url"), "http://127.0.0.1:9000/f?a=b");
    // Both the file and the fallback say 4, so 0 can only come from the override.
    EXPECT_EQ(settings.GetInt("gift.hours", 4), 0);
    EXPECT_TRUE(settings.Has("new.key"));
    // An empty value still counts as set, so the fallback is not used.
    EXPECT_EQ(settings.GetString("new.key", "fallback"), "");

    // One has no "=" at all, the other has an empty key; both are refused with the text quoted in
    // the log.
    for (const char* bad : {"promo.feed_url", "=5"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(settings.ApplyOverride(bad, log));
        EXPECT_TRUE(log.Contains(std::string("expected key=value, got \"") + bad + "\""));
    }
    EXPECT_EQ(settings.GetString("promo.feed_url"), "http://127.0.0.1:9000/f?a=b");
}

// A number with an integral value reads as an int however it is written, so "30.0" gives 30 and
// "1e3" gives 1000, but "0.25" falls back to 7. "99999999999" is too large for an int yet fine as
// a double. Infinities, NaN and the overflowing "1e400" count as unparsable.
TEST(ContentSettings, TypedReadsParseTheTextOrFallBack) {
    Settings settings;
    struct Case {
        std::string text;
        int asInt;
        double asDouble;
        bool asBool;
    };
    // Fallbacks are 7, 7.5 and false.
    const std::vector<Case> cases = {
        {"42", 42, 42, false},       {"-3", -3, -3, false},   {"30.0", 30, 30, false}, {"1e3", 1000, 1000, false},
        {"0.25", 7, 0.25, false},    {"true", 7, 7.5, true},  {"false", 7, 7.5, false}, {"1", 1, 1, true},
        {"12abc", 7, 7.5, false},    {"", 7, 7.5, false},     {"99999999999", 7, 99999999999.0, false},
        {"inf", 7, 7.5, false},      {"-inf", 7, 7.5, false}, {"nan", 7, 7.5, false},   {"1e400", 7, 7.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        settings.Set("k", c.text);
        EXPECT_EQ(settings.GetInt("k", 7), c.asInt);
        EXPECT_DOUBLE_EQ(settings.GetDouble("k", 7.5), c.asDouble);
        // Among these texts only "true" and "1" read as true; "42" does not.
        EXPECT_EQ(settings.GetBool("k", false), c.asBool);
    }
    EXPECT_EQ(settings.GetInt("absent", 7), 7);
    EXPECT_EQ(settings.GetString("absent", "none"), "none");
    EXPECT_TRUE(settings.GetBool("absent", true));
}

TEST(ContentSettings, AMissingOrBrokenFileLogsAndKeepsWhatIsSet) {
    TempContent content;
    content.Write("broken.json", "{\"a\": 1,\n \"b\": }");
    content.Write("list.json", "[1, 2]");
    struct Case {
        const char* file;
        std::string logged;
    };
    // The newline inside broken.json puts the missing value on its second line, which is the line
    // the message must name. list.json is valid JSON, but its top level has no keys to flatten.
    for (const Case& c : {Case{"missing.json", "cannot read"}, Case{"broken.json", "broken.json: parse error at line 2"},
                          Case{"list.json", "list.json: expected a JSON object"}}) {
        SCOPED_TRACE(c.file);
        Settings settings;
        Log log;
        log.SetEcho(false);
        settings.Set("a", "5");
        EXPECT_FALSE(settings.LoadFile(content.dir() / c.file, log));
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(settings.values().size(), 1u);
        // broken.json sets "a" to 1 before its error, yet 5 remains: a file that fails to parse
        // contributes nothing, not even the part before the mistake.
        EXPECT_EQ(settings.GetInt("a"), 5);
    }
}

TEST(ContentSettings, TheShippedSettingsNameTheLocalServices) {
    Game game;
    InstallContent(game, DefaultContentDir());
    const Settings& settings = game.settings();
    for (const char* key : {"promo.feed_url", "date.service_url", "store_pages.rate", "store_pages.more_games"}) {
        SCOPED_TRACE(key);
        // Searching backwards from position 0 can only match at the very start, so this is a
        // "starts with" test.
        EXPECT_EQ(settings.GetString(key).rfind("http://127.0.0.1:8765/", 0), 0u);
    }
    for (const char* key : {"promo.offline_feed", "ads.network_a.app_id", "ads.network_a.interstitial_id",
                            "ads.network_a.rewarded_id", "ads.network_b.app_id", "ads.network_b.interstitial_id",
                            "ads.network_b.rewarded_id"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(settings.GetString(key).empty());
    }
    EXPECT_GT(settings.GetInt("gift.interval_seconds"), 0);
    EXPECT_GT(settings.GetInt("rewards.video_coins"), 0);
    // Turns each logged line into a failure that shows its text.
    for (const Log::Line& line : game.log().Lines()) ADD_FAILURE() << line.text;
}

}  // namespace
}  // namespace ms::content_test
