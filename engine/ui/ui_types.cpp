// The UI elements as content files and scenario scripts see them.
#include "engine/content/registry.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace ms {

MS_REGISTER_TYPES(RegisterUiTypes) {
    registry.Class<Text>("Text")
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("color", &Text::color);
    registry.Class<Image>("Image")
        .Field("sprite", &Image::sprite)
        .Field("color", &Image::color)
        .Field("fillAmount", &Image::fillAmount);
    // onClick is read by the content loader itself: its entries are objects, which no field value can be.
    registry.Class<Button>("Button").Field("interactable", &Button::interactable);
    ComponentTypeOf<Button>().remappers.push_back([](Component& c, const RefRemap& remap) {
        for (ClickBinding& b : static_cast<Button&>(c).onClick) FieldCodec<Ref<GameObject>>::Remap(b.target, remap);
    });
}

}  // namespace ms
