/*
 * Reads the program arguments in pairs of flag and value, starting after the program name. A known
 * flag in last place has no value, so it ends in the same warning as an unknown word.
 */
#include "engine/platform/web/web_options.hpp"

#include <cstdlib>
#include <string_view>

namespace ms {

WebOptions ParseWebArguments(int argc, const char* const* argv, Log& log) {
    WebOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        const bool hasValue = i + 1 < argc;
        if (word == "--scene" && hasValue) {
            options.scene = argv[++i];
        } else if (word == "--set" && hasValue) {
            options.settings.emplace_back(argv[++i]);
        } else if (word == "--step" && hasValue) {
            const char* text = argv[++i];
            char* end = nullptr;
            const double step = std::strtod(text, &end);
            // The whole text must be a number: "0.02" is accepted, while "0.02s" stops at the "s"
            // and keeps the earlier step.
            if (end != text && *end == '\0' && step > 0 && step <= 1)
                options.step = step;
            else
                log.Warning("Ignoring the page's step '" + std::string(text) + "': expected seconds in (0, 1]");
        } else {
            log.Warning("Ignoring the page argument '" + std::string(word) + "'");
        }
    }
    return options;
}

}  // namespace ms
