#include "engine/ui/canvas.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void RegisterCanvas(Registry& registry) {
    registry.Class<Canvas>("Canvas")
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("referenceResolution", &Canvas::referenceResolution);
}

void RegisterRectTransform(Registry& registry) {
    registry.Class<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("size", &RectTransform::size)
        .Field("offset", &RectTransform::offset);
}

void RegisterPortraitRect(Registry& registry) {
    registry.Class<PortraitRect>("PortraitRect")
        .Field("anchorMin", &PortraitRect::anchorMin)
        .Field("anchorMax", &PortraitRect::anchorMax)
        .Field("pivot", &PortraitRect::pivot)
        .Field("size", &PortraitRect::size)
        .Field("offset", &PortraitRect::offset);
}

}  // namespace ms
