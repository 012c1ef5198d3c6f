#include "engine/content/json_depth.hpp"

namespace ms {

bool CheckJsonDepth(std::string_view text, int maxDepth, std::string& error) {
    int depth = 0;
    bool inString = false;
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            lineStart = i + 1;
        }
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) {
                error = "lists and objects nested deeper than " + std::to_string(maxDepth) + " levels (line " +
                        std::to_string(line) + ", column " + std::to_string(i - lineStart + 1) + ")";
                return false;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

}  // namespace ms
