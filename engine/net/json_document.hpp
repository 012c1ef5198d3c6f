#pragma once
// JSON from outside (the promotion feed), parsed once and read by key. Text
// nested too deep is refused before parsing. Reads say what is missing or
// wrong in `error`, so a reader can stop at its first fault.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace ms {

struct JsonTree;

// A value inside a parsed document; it keeps the document alive.
class JsonValue {
public:
    JsonValue() = default;
    bool valid() const { return tree_ != nullptr; }
    // The member `key` of an object.
    bool Member(std::string_view key, JsonValue& out, std::string& error) const;
    // A text as it is; a number as its decimal digits (whole numbers without a point).
    bool Text(std::string& out, std::string& error) const;
    // A JSON integer, or a text of decimal digits (an optional sign first).
    bool Integer(int& out, std::string& error) const;
    // The entries of a list (0 for anything else).
    std::size_t size() const;
    JsonValue operator[](std::size_t i) const;
    bool IsList() const;
    // The value as compact JSON text ("" when invalid).
    std::string Dump() const;

private:
    friend class JsonDocument;
    std::shared_ptr<const JsonTree> tree_;
    const void* node_ = nullptr;  // the value's node inside the tree
};

class JsonDocument {
public:
    // Nothing (invalid root) with `error` set when the text is not JSON.
    static JsonDocument Parse(std::string_view text, std::string& error);
    const JsonValue& root() const { return root_; }
    bool valid() const { return root_.valid(); }

private:
    JsonValue root_;
};

}  // namespace ms
