#pragma once
// A JSON text read in one pass into flat arrays, for the content loader:
// objects keep their keys in file order, and texts without escapes point into
// the source, which must outlive the tree. Anything the quick reader does not
// take (a syntax error, a key given twice, a byte order mark) is read again by
// nlohmann's parser, so messages and duplicate keys (the last value, at the
// first key's place) are as that parser has them.
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ms::content_detail {

class JsonTree {
public:
    enum class Kind : std::uint8_t { Null, Bool, Number, Text, List, Object };

    struct Entry;
    // 16 bytes, 32 for an entry: a scene file holds tens of thousands.
    struct Node {
        Kind kind = Kind::Null;
        bool boolean = false;
        std::uint32_t count = 0;  // a text's bytes, a list's or object's entries
        union {
            double number = 0;
            const char* chars;    // a text
            const Entry* entries;  // a list's or object's, side by side
        };
        std::string_view text() const { return {chars, count}; }
    };
    struct Entry {
        const char* keyChars = nullptr;  // none in a list
        std::uint32_t keySize = 0;
        Node value;
        std::string_view key() const { return {keyChars, keySize}; }
    };

    // Reads `text`; lists and objects nested deeper than `maxDepth` are refused.
    // On failure `error` is the message, with no file name.
    bool Parse(std::string_view text, int maxDepth, std::string& error);

    const Node& root() const { return root_; }
    std::span<const Entry> Entries(const Node& node) const {
        return {node.entries, node.count};
    }
    // The first entry of an object with the key, or nullptr.
    const Node* Find(const Node& object, std::string_view key) const;

private:
    class Reader;
    class Adopter;

    void Clear();
    bool ParseWithNlohmann(std::string_view text, int maxDepth, std::string& error);
    std::string_view Keep(std::string text);
    // A copy of `n` entries kept side by side.
    const Entry* Store(const Entry* from, std::size_t n);

    Node root_;
    // Entries in blocks below malloc's mmap threshold: given back after the
    // read, their pages serve what the load allocates next instead of going
    // back to the system.
    std::vector<std::unique_ptr<Entry[]>> blocks_;
    Entry* free_ = nullptr;
    std::size_t room_ = 0;
    std::deque<std::string> owned_;  // unescaped texts; a deque keeps them in place
};

}  // namespace ms::content_detail
