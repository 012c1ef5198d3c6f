#pragma once
// A single promotion button fed from the separately hosted copy of the feed
// (every entry, the game's own included). Without network at start it looks
// once more after 2 s; it fetches at most once in its lifetime.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/picture.hpp"

namespace ms {

struct parseJSON1 {
    std::string title;
    std::vector<std::string> icon, link;
    std::vector<Picture> sprite;
};

class JsonOffline : public Behaviour {
public:
    int count = 0;
    int countlocal = 0;
    parseJSON1 parsejson;
    bool DataLoaded = false;

    void Start() override;
    void Processjson(const std::string& jsonString);
    void CrossPromotionClick();

    // Timed sequences, started by the class itself; scenarios may start them by name.
    Routine CheckForData();
    Routine getData();
    Routine loadCrossPromotion();
    Routine populateData();

private:
    bool processed_ = false;
};

}  // namespace ms
