#pragma once
// The cross-promotion interstitial, on the object named "Interstitial": a
// full-screen picture of one of the maker's other games, with a close button
// after 2 s. Successive calls walk through the promoted games.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace ms {

class Vantor_Ads : public Behaviour {
public:
    int count = 0;
    std::string GameLink;
    Ref<Image> MainImage;
    Ref<Text> Name;
    Ref<GameObject> interstitialPanel;
    Ref<GameObject> CrossButton;

    void ShowInterstitial();
    void InstallNow();
    void Cross();

private:
    Routine ShowCrossButton();
};

}  // namespace ms
