#pragma once
// The main menu: coin balance, the intro bar of the first visit in a run,
// music on/off over "SoundVal", rate and exit dialogs, and the language,
// daily-reward and cross-promotion panels.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace ms {

// The menu's settings that live for the whole run.
struct HandlingShared {
    bool vloume = true;        // music on; set from "SoundVal" at menu start
    bool NeedBar = true;       // the intro bar has not yet completed in this run
    float touchsmooth = 0.1f;  // smoothing of the mission screen's touch pad
};

class Handling : public Behaviour {
public:
    Ref<Text> Score;
    Ref<GameObject> RateUsPanel, RateExitPanel, ExitPanel, VolumeOn, VolumeOff, BackgroundImage;
    Ref<Image> LoadingImage;
    Ref<GameObject> LoadImage_OFF;
    Ref<Text> loading_text;
    Ref<GameObject> CPPanel, MainButtons, langbtn, DailyRewardPnl;

    void Start() override;
    void LateUpdate() override;

    void play();
    void rate();
    void rate_yes();
    void rate_no();
    void exit();
    void rate_exit();
    void rate_no_exit();
    void exit_yes();
    void exit_no();
    void moreapps();
    void VolumeHandler();
    void CP_Pannel_Hide();
    void languagebutton();
    void closelanguagebutton();
    void openDAILYRewardPnl();
    void closedDAILYRewardPnl();

private:
    void ShowMusicIcons(bool on);
};

// Shows or hides an object; an unset one is skipped.
inline void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A bar's fill (0..1) as the whole percentage a loading label shows.
int FillPercent(float fill);

}  // namespace ms
