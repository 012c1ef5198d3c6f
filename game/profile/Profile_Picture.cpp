/*
 * Runs two profile screens, Profile_Picture and Ppanel_Picture_1, on one shared controller.
 * ProfileControls does the loading, avatar choice, naming, editing and reward; the two classes
 * supply their picture lists and slots through Pictures and Shown, and judge names in AcceptName.
 * The state lives in the store: "Name" is a flag that stays 0 until a name is given, "Textname" is
 * the name itself, and "CurrentProfile" is the avatar, counted from 1. LateUpdate copies the
 * stored name to the label every frame, so the store has the last word on what is shown.
 */
#include "game/profile/Profile_Picture.hpp"

#include <cstdint>

#include "engine/audio/audio_source.hpp"
#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/store/store.hpp"
#include "game/frontend/Handling.hpp"
#include "game/profile/ProfileLists.hpp"
#include "game/state/GameData.hpp"

namespace ms {
namespace {

constexpr const char* kNoProfile = "Edit Profile";

}  // namespace

// Gives the length in UTF-16 units, which Profile_Picture's name limit is measured in. "añ" has 3
// bytes but 2 units, and an emoji of 4 bytes has 2.
std::size_t Utf16Length(const std::string& utf8) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The high bits of the lead byte tell the length of the sequence: 0xC3 >> 5 is 6, so two
        // bytes. A byte that fits no pattern, such as a stray continuation byte, is taken as one.
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // Checked before advancing, so a cut-off end cannot carry `i` past the string: a
        // three-byte lead with one byte after it adds 2 units.
        if (i + length > utf8.size()) {
            units += utf8.size() - i;  // a cut-off sequence: its bytes count one each
            break;
        }
        units += length == 4 ? 2 : 1;  // beyond the basic plane: a surrogate pair
        i += length;
    }
    return units;
}

// --- shared by both controllers ---

void ProfileControls::Start() {
    OnStart();
    if (store().GetInt("Name", 0) == 0) {
        Show(MakeProfilePanel, true);
        if (TextName) TextName->text = kNoProfile;
    } else {
        Show(MakeProfilePanel, false);
    }
    // Without a stored choice the first avatar is shown.
    const int chosen = store().GetInt("CurrentProfile", 1);
    // Each k is one place that shows the avatar, with its own list and its own slot. A number
    // outside a list gives null, which also clears the slot.
    for (int k = 0; k < kLists; ++k) {
        GameObject* picture = ProfileEntry(Pictures(k), chosen - 1);
        Shown(k) = picture;
        if (picture) picture->SetActive(true);
    }
}

void ProfileControls::LateUpdate() {
    if (!TextName) return;
    // Text written to the label elsewhere lasts only until this runs, so a lasting change must go
    // through the store.
    TextName->text = store().GetInt("Name", 0) != 0 ? store().GetString("Textname", "") : kNoProfile;
}

// Turns on the stored avatar in one list, without hiding the others there or updating Shown(k).
void ProfileControls::ShowStored(int k) {
    if (GameObject* picture = ProfileEntry(Pictures(k), store().GetInt("CurrentProfile", 1) - 1)) picture->SetActive(true);
}

void ProfileControls::Profile_pic(int y) {
    OnChoice();
    // The length of list 0 bounds the loop for all lists. ProfileEntry covers shorter ones by
    // returning null; entries past this length in a longer one are not touched.
    const std::size_t count = Pictures(0).size();
    for (int k = 0; k < kLists; ++k)
        for (std::size_t i = 0; i < count; ++i)
            if (GameObject* picture = ProfileEntry(Pictures(k), static_cast<int>(i))) picture->SetActive(false);
    // `y` counts from 1, so y = 2 marks the buttons at index 1 and below shows the pictures at
    // index 1.
    PutMarkOn(tick, ProfileEntry(profile_btn, y - 1));
    PutMarkOn(E_tick, ProfileEntry(E_profile_btn, y - 1));
    store().SetInt("CurrentProfile", y);
    for (int k = 0; k < kLists; ++k) {
        GameObject* picture = ProfileEntry(Pictures(k), y - 1);
        Shown(k) = picture;
        if (picture) picture->SetActive(true);
    }
}

// Sets the label and the flag but not "Textname"; both callers store the name themselves right
// after.
void ProfileControls::StoreName(const std::string& name) {
    if (TextName) TextName->text = name;
    store().SetInt("Name", 1);
}

void ProfileControls::Submit_Name() {
    // A copy, because AcceptName may rewrite the name, and the input field should keep what was
    // typed.
    std::string name = EnterName ? EnterName->text : std::string();
    // A refused name leaves the store, the panel and the coins as they were.
    if (!AcceptName(name, false)) return;
    Get_Name = name;
    StoreName(name);
    Show(MakeProfilePanel, false);
    store().SetString("Textname", name);
    if (TextName) TextName->text = store().GetString("Textname", "");
    // Only this path pays and celebrates; Edit_submit_name changes the name and nothing more.
    GameData(game()).AddCoins(Reward());
    Show(Cong_panel, true);
    StartRoutine(Celebrate());
}

Routine ProfileControls::Celebrate() {
    if (Particel) {
        // Without a position marker the effect appears at the controller's own place.
        const Vec3 at = Position_P ? Position_P->transform().position() : transform().position();
        GameObject& copy = game().Instantiate(*Particel, at, Quat::Identity());
        game().Destroy(copy, 3);
    }
    // Starts together with the effect's 3 s, so the panel stays about a second longer than the
    // particles.
    co_await Wait(4);
    Show(Cong_panel, false);
}

void ProfileControls::Edit_profile() {
    Show(EditProfilePannel, true);
    FillEditEntry(TextName ? TextName->text : std::string());
}

void ProfileControls::Edit_submit_name() {
    std::string name = EnterName1 ? EnterName1->text : std::string();
    // `true` makes a refusal use the edit panel's button and message.
    if (!AcceptName(name, true)) return;
    Get_Name1 = name;
    StoreName(name);
    Show(EditProfilePannel, false);
    store().SetString("Textname", name);
    if (TextName) TextName->text = store().GetString("Textname", "");
}

// Closing without a name leaves the "Name" flag at 0, so the next Start opens the panel again.
void ProfileControls::close_Makeprofile() { Show(MakeProfilePanel, false); }
void ProfileControls::close_Editprofile() { Show(EditProfilePannel, false); }
void ProfileControls::close_cong_pnl() { Show(Cong_panel, false); }

// --- Profile_Picture ---

std::vector<Ref<GameObject>>& Profile_Picture::Pictures(int k) {
    // Any k other than 0 and 1 gets the third list.
    return k == 0 ? Profile_pics : k == 1 ? profilePanelPics : EditPanel_profilePanelPics;
}
// Must keep the same order of k as Pictures, or a picture would land in another place's slot.
Ref<GameObject>& Profile_Picture::Shown(int k) { return k == 0 ? Profile : k == 1 ? MainProfile : EditPanel_MainProfile; }

void Profile_Picture::OnStart() {
    if (particel) particel->Stop();
}

bool Profile_Picture::AcceptName(std::string& name, bool editing) {
    const std::size_t length = Utf16Length(name);
    // One to eight units pass: four emoji of two units each just fit, a fifth is refused.
    if (length >= 1 && length <= 8) return true;
    StartRoutine(RefuseName(editing ? submit_btn_2 : submit_btn_1, editing ? errorMsg1 : errorMsg));
    return false;
}

// Hiding the button while the message is up keeps it from starting a second refusal before the
// first has ended.
Routine Profile_Picture::RefuseName(Ref<GameObject> button, Ref<GameObject> message) {
    Show(button, false);
    Show(message, true);
    co_await Wait(2.2);
    Show(message, false);
    Show(button, true);
}

void Profile_Picture::FillEditEntry(const std::string& label) {
    if (EnterName) EnterName->text = label;
}

// --- Ppanel_Picture_1 ---

std::vector<Ref<GameObject>>& Ppanel_Picture_1::Pictures(int k) {
    return k == 0 ? Profile_pics : k == 1 ? Profile_pics1 : Profile_pics2;
}
Ref<GameObject>& Ppanel_Picture_1::Shown(int k) { return k == 0 ? Profile : k == 1 ? Profile1 : Profile2; }

bool Ppanel_Picture_1::AcceptName(std::string& name, bool editing) {
    // No name is refused here: an empty one becomes "Player1" in the caller's string, which the
    // caller then stores. Only a first name is logged.
    if (name.empty()) {
        name = "Player1";
        if (!editing) log().Info("Player1 No name");
    }
    return true;
}

void Ppanel_Picture_1::OnChoice() {
    if (btnClicked) btnClicked->Play();
}

void Ppanel_Picture_1::FillEditEntry(const std::string& label) {
    if (INputField) INputField->text = label;
}

// The shared members, seen as members of the registered class.
template <class T, class M>
M T::*Member(M ProfileControls::*member) {
    // A pointer to a base class member converts implicitly to one of the derived class, which lets
    // shared members be registered under T.
    return member;
}
// The same for methods, with the argument types deduced so that Profile_pic keeps its int.
template <class T, class R, class... A>
auto Member(R (ProfileControls::*method)(A...)) -> R (T::*)(A...) {
    return method;
}

// Registers what both classes share and returns the builder, so that each can chain its own fields
// after it.
template <class T>
static ClassBuilder<T>& RegisterControls(ClassBuilder<T>& c) {
    return c.Field("EnterName", Member<T>(&ProfileControls::EnterName))
        .Field("Get_Name", Member<T>(&ProfileControls::Get_Name))
        .Field("TextName", Member<T>(&ProfileControls::TextName))
        .Field("MakeProfilePanel", Member<T>(&ProfileControls::MakeProfilePanel))
        .Field("Cong_panel", Member<T>(&ProfileControls::Cong_panel))
        .Field("Particel", Member<T>(&ProfileControls::Particel))
        .Field("Position_P", Member<T>(&ProfileControls::Position_P))
        .Field("EditProfilePannel", Member<T>(&ProfileControls::EditProfilePannel))
        .Field("EnterName1", Member<T>(&ProfileControls::EnterName1))
        .Field("Get_Name1", Member<T>(&ProfileControls::Get_Name1))
        .Field("submit_btn_1", Member<T>(&ProfileControls::submit_btn_1))
        .Field("submit_btn_2", Member<T>(&ProfileControls::submit_btn_2))
        .Field("profile_btn", Member<T>(&ProfileControls::profile_btn))
        .Field("tick", Member<T>(&ProfileControls::tick))
        .Field("E_profile_btn", Member<T>(&ProfileControls::E_profile_btn))
        .Field("E_tick", Member<T>(&ProfileControls::E_tick))
        .Op("Profile_pic", Member<T>(&ProfileControls::Profile_pic))
        .Op("Picture", Member<T>(&ProfileControls::Picture))
        .Op("Picture1", Member<T>(&ProfileControls::Picture1))
        .Op("Submit_Name", Member<T>(&ProfileControls::Submit_Name))
        .Op("Edit_profile", Member<T>(&ProfileControls::Edit_profile))
        .Op("Edit_submit_name", Member<T>(&ProfileControls::Edit_submit_name))
        .Op("close_Makeprofile", Member<T>(&ProfileControls::close_Makeprofile))
        .Op("close_Editprofile", Member<T>(&ProfileControls::close_Editprofile))
        .Op("close_cong_pnl", Member<T>(&ProfileControls::close_cong_pnl));
}

// Picture lists and slots are registered per class, since the shared controller reaches them only
// through Pictures and Shown.
void RegisterProfile_Picture(Registry& registry) {
    // The builder needs a name because RegisterControls takes it by non-const reference.
    auto profile = registry.Class<Profile_Picture>("Profile_Picture");
    RegisterControls(profile)
        .Field("particel", &Profile_Picture::particel)
        .Field("errorMsg", &Profile_Picture::errorMsg)
        .Field("errorMsg1", &Profile_Picture::errorMsg1)
        .Field("Profile_pics", &Profile_Picture::Profile_pics)
        .Field("profilePanelPics", &Profile_Picture::profilePanelPics)
        .Field("EditPanel_profilePanelPics", &Profile_Picture::EditPanel_profilePanelPics)
        .Field("Profile", &Profile_Picture::Profile)
        .Field("EditPanel_MainProfile", &Profile_Picture::EditPanel_MainProfile)
        .Field("MainProfile", &Profile_Picture::MainProfile);
    // Many names repeat those of the first class, such as "Profile_pics", but belong to this
    // class's own registration.
    auto panel = registry.Class<Ppanel_Picture_1>("Ppanel_Picture_1");
    RegisterControls(panel)
        .Field("INputField", &Ppanel_Picture_1::INputField)
        .Field("Profile_pics", &Ppanel_Picture_1::Profile_pics)
        .Field("Profile_pics1", &Ppanel_Picture_1::Profile_pics1)
        .Field("Profile_pics2", &Ppanel_Picture_1::Profile_pics2)
        .Field("Profile", &Ppanel_Picture_1::Profile)
        .Field("Profile1", &Ppanel_Picture_1::Profile1)
        .Field("Profile2", &Ppanel_Picture_1::Profile2)
        .Field("btnClicked", &Ppanel_Picture_1::btnClicked)
        .Field("profile_error_text", &Ppanel_Picture_1::profile_error_text)
        .Field("edit_profile_error_text", &Ppanel_Picture_1::edit_profile_error_text)
        .Field("P_R", &Ppanel_Picture_1::P_R)
        .Op("Picture2", &Ppanel_Picture_1::Picture2);
}

}  // namespace ms
