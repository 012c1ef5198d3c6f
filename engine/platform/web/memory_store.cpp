// The web build's OpenMemoryStore (declared with the SQLite store, which the
// web build leaves out): the store a Game holds until the page gives it the
// localStorage one. Integers and texts are kept apart; the last write decides.
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/store/sqlite_store.hpp"

namespace ms {

namespace {

class MemoryStore final : public Store {
public:
    int GetInt(std::string_view key, int defaultValue) override {
        auto it = values_.find(key);
        if (it == values_.end()) return defaultValue;
        const int* value = std::get_if<int>(&it->second);
        return value ? *value : defaultValue;
    }
    void SetInt(std::string_view key, int value) override { values_.insert_or_assign(std::string(key), value); }
    std::string GetString(std::string_view key, std::string_view defaultValue) override {
        auto it = values_.find(key);
        if (it == values_.end()) return std::string(defaultValue);
        const std::string* value = std::get_if<std::string>(&it->second);
        return value ? *value : std::string(defaultValue);
    }
    void SetString(std::string_view key, std::string_view value) override {
        values_.insert_or_assign(std::string(key), std::string(value));
    }

private:
    std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
};

}  // namespace

std::unique_ptr<Store> OpenMemoryStore() { return std::make_unique<MemoryStore>(); }

}  // namespace ms
