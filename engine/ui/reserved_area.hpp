#pragma once
// A part of the screen kept for an ad placement: no control may lie under it.
// The ad networks' banners carry one, and a panel over which the medium
// rectangle shows marks the place with one, so the layout check sees it.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace ms {

class ReservedArea : public Behaviour {};

// The placements' sizes in reference pixels of a 1280x720 canvas: the
// standard banner at the top centre, the medium rectangle at the bottom-left
// corner (320x50 and 300x250 device pixels on a phone, doubled).
inline constexpr Vec3 kBannerSize{640, 100, 0};
inline constexpr Vec3 kMediumRectangleSize{600, 500, 0};

}  // namespace ms
