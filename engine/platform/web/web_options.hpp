#pragma once
// What the page asks of a run: the page's glue turns the address's query
// (?scene=NAME&set=key=value) into program arguments "--scene NAME" and
// "--set key=value".
#include <string>
#include <vector>

#include "engine/core/log.hpp"

namespace ms {

struct WebOptions {
    std::string scene = "MainMenu";
    std::vector<std::string> settings;  // "key=value" overrides
};

// Unknown or incomplete arguments are logged and skipped.
WebOptions ParseWebArguments(int argc, const char* const* argv, Log& log);

}  // namespace ms
