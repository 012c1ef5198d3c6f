// What any progress store promises about values: defaults for unwritten keys,
// the last write wins, keys are exact. Run on a store in memory and on a file.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/store/sqlite_store.hpp"
#include "engine/testing/temp_dir.hpp"

namespace ms {
namespace {

enum class Backend { Memory, File };

// Runs each test once per backend, with a new store and folder every time, so no value carries
// over from one test to another.
class StoreValues : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        log_.SetEcho(false);
        store_ = GetParam() == Backend::Memory ? OpenMemoryStore() : OpenStore(folder_.path() / kStoreFileName, log_);
    }
    // A log line of any level fails the test, even when all its values were right. The store is
    // still open at this point.
    void TearDown() override {
        for (const Log::Line& line : log_.Lines()) ADD_FAILURE() << "unexpected log line: " << line.text;
    }

    // Members are destroyed in reverse order, so the store closes before the log and the folder it
    // was opened with go away. Keep store_ last.
    TempDir folder_;
    Log log_;
    std::unique_ptr<Store> store_;
};

// The empty first argument leaves the suite name without a prefix, and the lambda ends each test
// name in Memory or File instead of an index.
INSTANTIATE_TEST_SUITE_P(, StoreValues, ::testing::Values(Backend::Memory, Backend::File),
                         [](const auto& info) { return info.param == Backend::Memory ? "Memory" : "File"; });

TEST_P(StoreValues, UnwrittenKeysReadAsTheReadersDefault) {
    struct Case {
        std::string key;
        int intDefault;
        std::string textDefault;
    };
    const std::vector<Case> cases = {
        {"Score", 0, ""},          {"Level1", 7, "locked"}, {"BestTime", -1, "--:--"},
        {"Name", INT_MAX, "Pilot"}, {"", INT_MIN, "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A default is handed back but not stored: Level1 reads as 7 here and as 0 two lines
        // further down, where no default is passed.
        EXPECT_EQ(store_->GetInt(c.key, c.intDefault), c.intDefault);
        EXPECT_EQ(store_->GetString(c.key, c.textDefault), c.textDefault);
        EXPECT_EQ(store_->GetInt(c.key), 0);
        EXPECT_EQ(store_->GetString(c.key), "");
    }
}

TEST_P(StoreValues, ComposedKeysAreDistinct) {
    // Stores 3, 30 and 300 under keys that are prefixes of one another, so a match on part of a
    // key would return a neighbour's value.
    for (int level : {1, 10, 100}) store_->SetInt("Level" + std::to_string(level), level * 3);

    EXPECT_EQ(store_->GetInt("Level1", -1), 3);
    EXPECT_EQ(store_->GetInt("Level10", -1), 30);
    EXPECT_EQ(store_->GetInt("Level100", -1), 300);
    EXPECT_EQ(store_->GetInt("Level", -1), -1);
    EXPECT_EQ(store_->GetInt("Level2", -1), -1);
}

TEST_P(StoreValues, TheLastWriteWinsAndTheOtherTypeReadsAsDefault) {
    using Write = std::variant<int, std::string>;
    // The name doubles as the key, so cases sharing one store do not touch each other's values.
    struct Case {
        std::string name;
        std::vector<Write> writes;
        std::optional<int> asInt;           // nothing: reads as the default
        std::optional<std::string> asText;  // nothing: reads as the default
    };
    const std::vector<Case> cases = {
        {"int over int", {5, 9}, 9, std::nullopt},
        {"text over text", {"first", "second"}, std::nullopt, "second"},
        {"text over int", {5, "five"}, std::nullopt, "five"},
        {"int over text", {"five", 5}, 5, std::nullopt},
        {"digits stay text", {"42"}, std::nullopt, "42"},
        {"empty text is a value", {7, ""}, std::nullopt, ""},
        {"zero is a value", {"x", 0}, 0, std::nullopt},
        {"lowest int", {INT_MIN}, INT_MIN, std::nullopt},
        {"highest int", {INT_MAX}, INT_MAX, std::nullopt},
        {"text with a zero byte", {std::string("a\0b", 3)}, std::nullopt, std::string("a\0b", 3)},
        {"long text", {std::string(200000, 'z')}, std::nullopt, std::string(200000, 'z')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Write& write : c.writes) {
            if (const int* value = std::get_if<int>(&write)) store_->SetInt(c.name, *value);
            else store_->SetString(c.name, std::get<std::string>(write));
        }
        // The same fallback is passed to the store and to value_or, so an empty optional means the
        // default came back. For "42" the int read has to give 12345; a store that converted text
        // would give 42.
        EXPECT_EQ(store_->GetInt(c.name, 12345), c.asInt.value_or(12345));
        EXPECT_EQ(store_->GetString(c.name, "default"), c.asText.value_or("default"));
    }
}

TEST_P(StoreValues, KeysAreCaseSensitive) {
    store_->SetInt("coins", 1);
    store_->SetInt("Coins", 2);
    store_->SetString("COINS", "three");

    EXPECT_EQ(store_->GetInt("coins"), 1);
    EXPECT_EQ(store_->GetInt("Coins"), 2);
    EXPECT_EQ(store_->GetString("COINS"), "three");
    // A spelling that was never written has to miss, though three keys differ from it only in
    // case.
    EXPECT_EQ(store_->GetInt("cOiNs", -1), -1);
}

TEST_P(StoreValues, OddKeysAreStoredVerbatim) {
    const std::vector<std::string> keys = {
        "",
        " ",
        "with space",
        "trailing ",
        "it's",
        "say \"hi\"",
        "'); DROP TABLE progress; --",
        "\"; DROP TABLE progress; --",
        "?1",
        "%_*",
        "ключ",
        "得分",
        "🪙",
        std::string("a\0b", 3),
        "a",
        "line\nbreak",
    };
    // All writes come before the first read, so two keys that fell together would show. "a\0b"
    // holds 113 and "a" holds 114; if the first were cut at its zero byte, it would read back as
    // 114.
    for (std::size_t i = 0; i < keys.size(); ++i) store_->SetInt(keys[i], static_cast<int>(i) + 100);

    // Every key holds its own value: none was mangled into another.
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(store_->GetInt(keys[i], -1), static_cast<int>(i) + 100) << i;
    // A view with no characters behind it is the empty key.
    EXPECT_EQ(store_->GetInt(std::string_view{}, -1), 100);
    // The null view serves as both key and value: it replaces the int 100 under the empty key with
    // empty text, which has to read back as a value and not as the default.
    store_->SetString(std::string_view{}, std::string_view{});
    EXPECT_EQ(store_->GetString("", "default"), "");
    // The table survived the hostile keys.
    store_->SetInt("after", 1);
    EXPECT_EQ(store_->GetInt("after"), 1);
}

}  // namespace
}  // namespace ms
