#pragma once
// The progress store in the browser: one localStorage entry per key, named
// "mechshift:KEY". Integers and texts are kept apart as on disk: the last
// write decides a key's type, and a read of the other type (or of a key never
// written) gives the reader's default. When the browser refuses to store
// (private mode, quota), the value lives in memory for the run and the
// problem is logged once.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/log.hpp"
#include "engine/store/store.hpp"

namespace ms {

inline constexpr std::string_view kLocalStoragePrefix = "mechshift:";

class LocalStorageStore final : public Store {
public:
    // `log` must outlive the store.
    explicit LocalStorageStore(Log& log);

    int GetInt(std::string_view key, int defaultValue = 0) override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") override;
    void SetString(std::string_view key, std::string_view value) override;

    // True when localStorage could not be used at all (values last for this run).
    bool InMemory() const { return !available_; }

private:
    // The stored form of a value: its type letter, ':', then the value.
    std::optional<std::string> Read(std::string_view key);
    void Write(std::string_view key, std::string encoded);

    Log& log_;
    bool available_;
    bool reportedFailure_ = false;
    // Values the browser would not keep, read before localStorage.
    std::unordered_map<std::string, std::string> unsaved_;
};

}  // namespace ms
