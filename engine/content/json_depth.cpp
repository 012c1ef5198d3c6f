#include "engine/content/json_depth.hpp"

#include <algorithm>

namespace ms {

namespace {

// "line 3, column 14" of the byte at `at`, worked out only for the message.
std::string Where(std::string_view text, std::size_t at) {
    const std::string_view before = text.substr(0, at);
    const std::size_t lineStart = before.rfind('\n') + 1;  // npos + 1 is 0
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(at - lineStart + 1);
}

}  // namespace

bool CheckJsonDepth(std::string_view text, int maxDepth, std::string& error) {
    int depth = 0;
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        switch (text[i]) {
            case '"':
                // To the closing quote; an escaped character cannot end the string.
                for (++i; i < size && text[i] != '"'; ++i)
                    if (text[i] == '\\') ++i;
                break;
            case '[':
            case '{':
                if (++depth > maxDepth) {
                    error = "lists and objects nested deeper than " + std::to_string(maxDepth) + " levels (" +
                            Where(text, i) + ")";
                    return false;
                }
                break;
            case ']':
            case '}':
                depth = std::max(depth - 1, 0);
                break;
            default: break;
        }
    }
    return true;
}

}  // namespace ms
