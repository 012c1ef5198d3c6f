#pragma once
// The top banner. Its class-level switch: a top banner may still be requested in this run.
#include "engine/core/component.hpp"

namespace ms {

struct BannerAdShared {
    bool showBanner = true;
};

}  // namespace ms
