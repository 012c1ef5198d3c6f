#pragma once
// The sound clips synthesized at start-up, by name.
#include <string_view>

namespace ms {

// Length of a clip in seconds; 0 for a name that is not a clip.
double ClipLengthSeconds(std::string_view clip);

}  // namespace ms
