/*
 * Registers the canvas and the two rectangle components with their fields, so that content can set
 * them by name.
 */
#include "engine/ui/canvas.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void RegisterCanvas(Registry& registry) {
    registry.Class<Canvas>("Canvas")
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("referenceResolution", &Canvas::referenceResolution);
}

namespace {

// The placement fields of a rect component T, declared in its base.
template <class T>
void AddPlacementFields(ClassBuilder<T> rect) {
    // The fields are declared in RectPlacement, so &T::anchorMin has the type Vec3
    // RectPlacement::*. The cast makes it a member pointer of T, the class this builder registers.
    rect.Field("anchorMin", static_cast<Vec3 T::*>(&T::anchorMin))
        .Field("anchorMax", static_cast<Vec3 T::*>(&T::anchorMax))
        .Field("pivot", static_cast<Vec3 T::*>(&T::pivot))
        .Field("size", static_cast<Vec3 T::*>(&T::size))
        .Field("offset", static_cast<Vec3 T::*>(&T::offset));
}

}  // namespace

void RegisterRectTransform(Registry& registry) {
    AddPlacementFields(registry.Class<RectTransform>("RectTransform"));
}

void RegisterPortraitRect(Registry& registry) {
    AddPlacementFields(registry.Class<PortraitRect>("PortraitRect"));
}

}  // namespace ms
