#pragma once
// Where a drawn component sits in its run's RenderScene while it takes part.
// A copy (Instantiate) starts outside: it joins when it is enabled itself.
#include <cstdint>

namespace ms {

class RenderScene;

struct RenderSlot {
    RenderScene* scene = nullptr;
    std::uint32_t index = 0;

    RenderSlot() = default;
    RenderSlot(const RenderSlot&) {}
    RenderSlot& operator=(const RenderSlot&) { return *this; }
};

}  // namespace ms
