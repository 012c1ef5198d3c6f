// The UI elements as content files and scenario scripts see them.
#include "engine/content/registry.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"

namespace ms {

// Ties each class and field name to a C++ member, and some methods to operation names. The names
// are plain strings, so renaming a member in C++ does not rename it for content; the string has to
// be changed as well.
void RegisterUiTypes(Registry& registry) {
    registry.Class<Canvas>("Canvas")
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("referenceResolution", &Canvas::referenceResolution);
    // The layout's Place reads all five: anchors and pivot are fractions, while size and offset
    // are reference pixels that it multiplies by the canvas scale.
    registry.Class<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("size", &RectTransform::size)
        .Field("offset", &RectTransform::offset);
    registry.Class<Text>("Text")
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("color", &Text::color)
        .Field("alignment", &Text::alignment);
    registry.Class<Image>("Image")
        .Field("sprite", &Image::sprite)
        .Field("color", &Image::color)
        .Field("alpha", &Image::alpha)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillMethod", &Image::fillMethod)
        .Field("raycastTarget", &Image::raycastTarget);
    // onClick is read by the content loader itself: its entries are objects, which no field value can be.
    registry.Class<Button>("Button").Field("interactable", &Button::interactable);
    // The click targets are object references outside the registered fields, so they need a
    // remapper of their own. It passes each binding's target to the codec for object references.
    // The cast holds because the remapper is added to Button's own component type.
    ComponentTypeOf<Button>().remappers.push_back([](Component& c, const RefRemap& remap) {
        for (ClickBinding& b : static_cast<Button&>(c).onClick) FieldCodec<Ref<GameObject>>::Remap(b.target, remap);
    });
    registry.Class<InputField>("InputField")
        .Field("text", &InputField::text)
        .Field("placeholder", &InputField::placeholder)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("interactable", &InputField::interactable)
        .Field("textComponent", &InputField::textComponent)
        .Op("Focus", &InputField::Focus)
        .Op("EndEdit", &InputField::EndEdit)
        .Op("Type", &InputField::Type);
    // A sideways view needs vertical set to false as well as horizontal to true: the layout tests
    // vertical first, and it starts out true.
    registry.Class<ScrollView>("ScrollView")
        .Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("position", &ScrollView::position)
        .Op("ScrollBy", &ScrollView::ScrollBy);
}

}  // namespace ms
