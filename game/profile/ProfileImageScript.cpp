/*
 * Keeps a player's name and avatar in the store and shows them on the profile screen. The
 * "Profile" flag steers it: while it is 0, Start opens the naming panel, and the first StoreName
 * sets it to 1, celebrates and opens the reward panel, where claim pays the coins. After that
 * StoreName takes its edit branch. Avatar numbers are stored counting from 1, whereas the lists
 * count from 0.
 */
#include "game/profile/ProfileImageScript.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/store/store.hpp"
#include "game/frontend/Handling.hpp"
#include "game/profile/ProfileLists.hpp"
#include "game/state/GameData.hpp"

namespace ms {
namespace {

constexpr int kReward = 500;

}  // namespace

void ProfileImageScript::Start() {
    // A stored 0 means that no avatar was chosen; a stored 3 shows Profile_pics[2].
    if (const int pic = store().GetInt("ProfilePic", 0); pic >= 1) {
        profile = ProfileEntry(Profile_pics, pic - 1);
        Show(profile, true);
    }
    // The celebration belongs to the first name, so an effect that is already playing is stopped.
    if (conratzParticle) conratzParticle->Stop();
    if (store().GetInt("Profile", 0) == 0) {
        Show(UserProfilePanel, true);
        if (profileName) profileName->text = "Edit Profile";
    } else {
        Show(UserProfilePanel, false);
    }
}

void ProfileImageScript::LateUpdate() {
    const bool typed = InputProfile && !InputProfile->text.empty();
    Show(submitbtn, typed);
    Show(submitbtn1, typed);
    // The label takes the stored name, not the text being typed.
    if (typed && profileName) profileName->text = store().GetString("ProfileName", "");
}

void ProfileImageScript::StoreName() {
    // Edits return from this branch before the celebration and the reward panel, which are for the
    // first name only.
    if (store().GetInt("Profile", 0) == 1) {
        // A missing input field counts as an empty name.
        EditedNameString = EditedInputProfile ? EditedInputProfile->text : std::string();
        if (profileName) profileName->text = EditedNameString;
        store().SetString("ProfileName", EditedNameString);
        if (profileName) profileName->text = store().GetString("ProfileName", "");
        Show(EditProflePanel, false);
        return;
    }
    Name = InputProfile ? InputProfile->text : std::string();
    if (profileName) profileName->text = Name;
    // From here on StoreName edits and Start leaves the naming panel closed; nothing in this class
    // sets the flag back.
    store().SetInt("Profile", 1);
    Show(UserProfilePanel, false);
    store().SetString("ProfileName", Name);
    if (profileName) profileName->text = store().GetString("ProfileName", "");
    if (conratzParticle) conratzParticle->Play();
    Show(FirstTimeRewardPnl, true);
    // Runs on its own and ends only the particles; the reward panel stays until claim or
    // closeFirstRewardPnl.
    StartRoutine(StopCelebration());
}

Routine ProfileImageScript::StopCelebration() {
    co_await Wait(3);
    if (conratzParticle) conratzParticle->Stop();
}

void ProfileImageScript::claim() {
    GameData(game()).AddCoins(kReward);
    // The score is read from the store, so this has to come after the coins are added.
    ShowNumber(Score, store().GetInt(std::string(kCoinsKey), 0));
    Show(FirstTimeRewardPnl, false);
}

// `y` counts from 1: y = 3 moves both marks to the buttons at index 2, stores 3 and shows
// Profile_pics[2].
void ProfileImageScript::profile1(int y) {
    PutMarkOn(tick, ProfileEntry(Profiles, y - 1));
    PutMarkOn(E_tick, ProfileEntry(E_Profiles, y - 1));
    store().SetInt("ProfilePic", y);
    profile = ProfileEntry(Profile_pics, y - 1);
    Show(profile, true);
}

void ProfileImageScript::openProfilePanel() {
    Show(EditProflePanel, true);
    // The field starts with the name on the label, so a small correction needs no retyping.
    if (EditedInputProfile) EditedInputProfile->text = profileName ? profileName->text : std::string();
}

// Closing without a name leaves "Profile" at 0, so the next Start opens the panel again.
void ProfileImageScript::closeProfilePanel() { Show(UserProfilePanel, false); }
void ProfileImageScript::closeEditedProfilePanel() { Show(EditProflePanel, false); }
// Closes the panel without paying; the coins come from claim.
void ProfileImageScript::closeFirstRewardPnl() { Show(FirstTimeRewardPnl, false); }

void RegisterProfileImageScript(Registry& registry) {
    registry.Class<ProfileImageScript>("ProfileImageScript")
        .Field("UserProfilePanel", &ProfileImageScript::UserProfilePanel)
        .Field("EditProflePanel", &ProfileImageScript::EditProflePanel)
        .Field("FirstTimeRewardPnl", &ProfileImageScript::FirstTimeRewardPnl)
        .Field("CLaimBtn", &ProfileImageScript::CLaimBtn)
        .Field("CoinImage", &ProfileImageScript::CoinImage)
        .Field("InputProfile", &ProfileImageScript::InputProfile)
        .Field("EditedInputProfile", &ProfileImageScript::EditedInputProfile)
        .Field("profileName", &ProfileImageScript::profileName)
        .Field("Score", &ProfileImageScript::Score)
        .Field("Name", &ProfileImageScript::Name)
        .Field("EditedNameString", &ProfileImageScript::EditedNameString)
        .Field("conratzParticle", &ProfileImageScript::conratzParticle)
        .Field("Profiles", &ProfileImageScript::Profiles)
        .Field("E_Profiles", &ProfileImageScript::E_Profiles)
        .Field("Profile_pics", &ProfileImageScript::Profile_pics)
        .Field("submitbtn", &ProfileImageScript::submitbtn)
        .Field("submitbtn1", &ProfileImageScript::submitbtn1)
        .Field("profile", &ProfileImageScript::profile)
        .Field("tick", &ProfileImageScript::tick)
        .Field("E_tick", &ProfileImageScript::E_tick)
        .Op("StoreName", &ProfileImageScript::StoreName)
        .Op("claim", &ProfileImageScript::claim)
        .Op("profile1", &ProfileImageScript::profile1)
        .Op("openProfilePanel", &ProfileImageScript::openProfilePanel)
        .Op("closeProfilePanel", &ProfileImageScript::closeProfilePanel)
        .Op("closeEditedProfilePanel", &ProfileImageScript::closeEditedProfilePanel)
        .Op("closeFirstRewardPnl", &ProfileImageScript::closeFirstRewardPnl);
}

}  // namespace ms
