#pragma once
// A second, separate profile under "Profile", "ProfileName" and "ProfilePic":
// the first name opens a reward panel whose claim adds 500 coins; later
// names only edit. Avatars chosen stay shown.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"

namespace ms {

class ParticleSystem;

class ProfileImageScript : public Behaviour {
public:
    Ref<GameObject> UserProfilePanel, EditProflePanel, FirstTimeRewardPnl, CLaimBtn, CoinImage;
    Ref<InputField> InputProfile, EditedInputProfile;
    Ref<Text> profileName, Score;
    std::string Name, EditedNameString;
    Ref<ParticleSystem> conratzParticle;
    std::vector<Ref<GameObject>> Profiles, E_Profiles, Profile_pics;
    Ref<GameObject> submitbtn, submitbtn1, profile, tick, E_tick;

    void Start() override;
    void LateUpdate() override;
    void StoreName();
    void claim();
    void profile1(int y);
    void openProfilePanel();
    void closeProfilePanel();
    void closeEditedProfilePanel();
    void closeFirstRewardPnl();

private:
    Routine StopCelebration();
};

}  // namespace ms
