#pragma once
// The progress store: integers and texts by key, every write visible at once
// and durable. The game never asks for a flush and never tests for existence:
// a key that was never written reads as the reader's default.
#include <string>
#include <string_view>

namespace ms {

class Store {
public:
    virtual ~Store() = default;
    virtual int GetInt(std::string_view key, int defaultValue = 0) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
};

}  // namespace ms
