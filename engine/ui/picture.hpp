#pragma once
// A picture made at run time (a downloaded image): the sprite name under which
// the renderer finds its pixels, and its size in pixels.
#include <string>

namespace ms {

struct Picture {
    std::string sprite;
    int width = 0, height = 0;
};

}  // namespace ms
