#pragma once
// The game drawn without any display (`mechshift --offscreen`): fixed steps
// of --step real seconds, every frame rendered into an offscreen framebuffer,
// for --frames or --seconds (3 s when neither is given); then the screenshot
// and the summary line, as a headless run prints it.
#include <iosfwd>

#include "engine/platform/window_game.hpp"

namespace ms {

int RunOffscreen(const PlayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace ms
