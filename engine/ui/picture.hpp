#pragma once
// A picture made at run time (a downloaded image): the sprite name under which
// the renderer finds its pixels, and its size in pixels.
#include <string>

namespace ms {

struct Picture {
    std::string sprite;
    int width = 0, height = 0;
    // The picture's pivot as a fraction of its size: (0.5, 0.5) the centre, (0, 0) the lower-left corner.
    float pivotX = 0.5f, pivotY = 0.5f;
};

}  // namespace ms
