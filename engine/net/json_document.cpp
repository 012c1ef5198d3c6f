/*
 * Parses JSON text into a shared tree and reads it through small handles, each a share of the tree
 * plus a pointer to one node. Parse makes the root handle, and Member and operator[] derive
 * further ones from it. The tree is not changed after parsing, so the node pointers stay good as
 * long as a handle holds it. Failed reads return false with a reason and leave the output value
 * alone.
 */
#include "engine/net/json_document.hpp"

#include <nlohmann/json.hpp>

#include <charconv>

#include "engine/content/json_depth.hpp"
#include "engine/core/input_limits.hpp"
#include "engine/core/printable_text.hpp"

namespace ms {

// Defined here so that the header can do without the nlohmann include.
struct JsonTree {
    nlohmann::json json;
};

namespace {

// The header stores nodes as void pointers; this cast holds because they are only ever set to
// nlohmann nodes.
const nlohmann::json& Node(const void* node) { return *static_cast<const nlohmann::json*>(node); }

// Keys and values from outside are cut to 80 bytes before they go into a message.
std::string Shown(std::string_view key) { return "\"" + PrintableText(key.substr(0, 80)) + "\""; }

}  // namespace

bool JsonValue::Member(std::string_view key, JsonValue& out, std::string& error) const {
    if (!tree_) {
        error = "no document";
        return false;
    }
    const nlohmann::json& node = Node(node_);
    if (!node.is_object()) {
        error = "looking for " + Shown(key) + " in a " + node.type_name() + ", not an object";
        return false;
    }
    // A key whose value is null counts as found; reading it with Text or Integer then fails.
    const auto found = node.find(key);
    if (found == node.end()) {
        error = "the key " + Shown(key) + " is missing";
        return false;
    }
    out.tree_ = tree_;
    out.node_ = &*found;
    return true;
}

bool JsonValue::Text(std::string& out, std::string& error) const {
    if (!tree_) {
        error = "no document";
        return false;
    }
    const nlohmann::json& node = Node(node_);
    if (node.is_string()) out = node.get<std::string>();
    else if (node.is_number_integer() || node.is_number_unsigned() || node.is_number_float()) out = node.dump();
    else if (node.is_boolean()) out = node.get<bool>() ? "True" : "False";
    else {
        error = std::string("a ") + node.type_name() + " where a text was expected";
        return false;
    }
    return true;
}

bool JsonValue::Integer(int& out, std::string& error) const {
    if (!tree_) {
        error = "no document";
        return false;
    }
    const nlohmann::json& node = Node(node_);
    if (node.is_number_integer() || node.is_number_unsigned()) {
        // An unsigned value is capped at 2^40 before the cast, as a huge one could turn negative:
        // 18446744073709551615 would become -1 and pass the range check. Capped, it is still above
        // INT32_MAX and is refused.
        const auto wide = node.is_number_unsigned() ? static_cast<long long>(std::min<unsigned long long>(
                                                          node.get<unsigned long long>(), 1ULL << 40))
                                                    : node.get<long long>();
        if (wide < INT32_MIN || wide > INT32_MAX) {
            error = "the number " + node.dump() + " is out of range";
            return false;
        }
        out = static_cast<int>(wide);
        return true;
    }
    if (node.is_string()) {
        const std::string& text = node.get_ref<const std::string&>();
        const char* begin = text.data();
        const char* end = begin + text.size();
        // from_chars accepts a leading minus but not a plus, so the plus is skipped here.
        if (begin != end && *begin == '+') ++begin;
        int value = 0;
        const auto [at, ec] = std::from_chars(begin, end, value);
        // The whole text must be used up: "12" passes, while "12a", "12 " and a number too big for
        // int do not.
        if (ec == std::errc() && at == end && begin != end) {
            out = value;
            return true;
        }
    }
    error = Shown(node.dump()) + " is not a whole number";
    return false;
}

// nlohmann also gives objects and single values a size, so anything but an array is answered with
// 0 first.
std::size_t JsonValue::size() const { return tree_ && Node(node_).is_array() ? Node(node_).size() : 0; }

bool JsonValue::IsList() const { return tree_ && Node(node_).is_array(); }

std::string JsonValue::Dump() const {
    // Invalid UTF-8 in a downloaded text is replaced rather than thrown on.
    return tree_ ? Node(node_).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) : std::string();
}

JsonValue JsonValue::operator[](std::size_t i) const {
    JsonValue out;
    // An index past the end, or a value that is no list, yields an invalid JsonValue, whose reads
    // fail with "no document".
    if (i < size()) {
        out.tree_ = tree_;
        out.node_ = &Node(node_)[i];
    }
    return out;
}

JsonDocument JsonDocument::Parse(std::string_view text, std::string& error) {
    JsonDocument document;
    if (!CheckJsonDepth(text, limits::kMaxJsonDepth, error)) return document;
    auto tree = std::make_shared<JsonTree>();
    // With exceptions turned off, bad input comes back as a discarded value instead of a throw.
    tree->json = nlohmann::json::parse(text, nullptr, false);
    if (tree->json.is_discarded()) {
        error = "not valid JSON";
        return document;
    }
    // The node's address is taken before the tree pointer is moved away on the next line.
    document.root_.node_ = &tree->json;
    document.root_.tree_ = std::move(tree);
    return document;
}

}  // namespace ms
