#pragma once
// What the page asks of a run: the page's glue turns the address's query
// (?scene=NAME&set=key=value&step=SECONDS) into program arguments
// "--scene NAME", "--set key=value" and "--step SECONDS".
#include <string>
#include <vector>

#include "engine/core/log.hpp"

namespace ms {

struct WebOptions {
    std::string scene = "MainMenu";
    std::vector<std::string> settings;  // "key=value" overrides
    // Game seconds per drawn frame; 0 follows the wall clock. A fixed step lets
    // a browser test play the same frames however loaded its machine is.
    double step = 0;
};

// Unknown or incomplete arguments are logged and skipped.
WebOptions ParseWebArguments(int argc, const char* const* argv, Log& log);

}  // namespace ms
