#include "engine/platform/web/web_options.hpp"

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
        } else {
            log.Warning("Ignoring the page argument '" + std::string(word) + "'");
        }
    }
    return options;
}

}  // namespace ms
