#pragma once
// The slider panel's feed client: fetches the promotion feed once per run,
// downloads the back pictures of the promoted games into a record of its own,
// then shows the slider panel and switches on its list handler (which shows
// the shared promotion record, not this one).
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/net/json_document.hpp"
#include "engine/ui/picture.hpp"

namespace ms {

struct CallForSliderImagesShared {
    bool Fetched = false;
    struct parseJSON {
        std::string title;
        std::vector<std::string> BackImageLink;
        std::vector<Picture> BackImages;
    } record;
};

class CallForSliderImages : public Behaviour {
public:
    JsonDocument jsonvale;
    Ref<GameObject> CrossPromotionSlider;
    Ref<GameObject> JsonHandlerScript;
    std::string CurrentAppPackageName;
    bool DataDone = false;

    void Start() override;
    void Processjson(const std::string& jsonString);

    // Timed sequences, started by the class itself; scenarios may start them by name.
    Routine FetchData();
    Routine CallConvertToSprite();
    Routine ConvertToSpriteBackImage();

private:
    void ShowSlider();
};

}  // namespace ms
