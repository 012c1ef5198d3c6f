/*
 * Registers the image component and the fields content can set by name; a new Image field stays
 * unknown there until added here.
 */
#include "engine/ui/image.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void RegisterImage(Registry& registry) {
    registry.Class<Image>("Image")
        .Field("sprite", &Image::sprite)
        .Field("color", &Image::color)
        .Field("alpha", &Image::alpha)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillMethod", &Image::fillMethod)
        .Field("raycastTarget", &Image::raycastTarget);
}

}  // namespace ms
