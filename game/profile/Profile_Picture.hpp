#pragma once
// The player's profile under "Name", "Textname" and "CurrentProfile": a name
// and an avatar from a fixed set, shown in three picture lists, made once for
// a coin reward and edited at any time. Profile_Picture takes names of 1 to 8
// UTF-16 units; Ppanel_Picture_1 takes any name and stores an empty one as
// "Player1".
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"

namespace ms {

class AudioSource;
class ParticleSystem;

// Characters of a name as UTF-16 counts them (a byte that is no UTF-8 counts as one).
std::size_t Utf16Length(const std::string& utf8);

class ProfileControls : public Behaviour {
public:
    Ref<InputField> EnterName;
    std::string Get_Name;
    Ref<Text> TextName;
    Ref<GameObject> MakeProfilePanel, Cong_panel, Particel, Position_P, EditProfilePannel;
    Ref<InputField> EnterName1;
    std::string Get_Name1;
    Ref<GameObject> submit_btn_1, submit_btn_2;
    std::vector<Ref<GameObject>> profile_btn;
    Ref<GameObject> tick;
    std::vector<Ref<GameObject>> E_profile_btn;
    Ref<GameObject> E_tick;

    void Start() override;
    void LateUpdate() override;
    void Profile_pic(int y);
    void Picture() { ShowStored(0); }
    void Picture1() { ShowStored(1); }
    void Submit_Name();
    void Edit_profile();
    void Edit_submit_name();
    void close_Makeprofile();
    void close_Editprofile();
    void close_cong_pnl();

protected:
    static constexpr int kLists = 3;
    // Picture list k (0..2) and the picture it shows.
    virtual std::vector<Ref<GameObject>>& Pictures(int k) = 0;
    virtual Ref<GameObject>& Shown(int k) = 0;
    // The name to store, or false when the rule refuses it (then shows why, on the given panel's parts).
    virtual bool AcceptName(std::string& name, bool editing) = 0;
    virtual int Reward() const = 0;
    virtual void OnStart() {}
    virtual void OnChoice() {}
    virtual void FillEditEntry(const std::string& label) = 0;
    void ShowStored(int k);

private:
    void StoreName(const std::string& name);
    Routine Celebrate();
};

class Profile_Picture : public ProfileControls {
public:
    Ref<ParticleSystem> particel;
    Ref<GameObject> errorMsg, errorMsg1;
    std::vector<Ref<GameObject>> Profile_pics, profilePanelPics, EditPanel_profilePanelPics;
    Ref<GameObject> Profile, EditPanel_MainProfile, MainProfile;

protected:
    std::vector<Ref<GameObject>>& Pictures(int k) override;
    Ref<GameObject>& Shown(int k) override;
    bool AcceptName(std::string& name, bool editing) override;
    int Reward() const override { return 500; }
    void OnStart() override;
    void FillEditEntry(const std::string& label) override;

private:
    Routine RefuseName(Ref<GameObject> button, Ref<GameObject> message);
};

class Ppanel_Picture_1 : public ProfileControls {
public:
    Ref<InputField> INputField;
    std::vector<Ref<GameObject>> Profile_pics, Profile_pics1, Profile_pics2;
    Ref<GameObject> Profile, Profile1, Profile2;
    Ref<AudioSource> btnClicked;
    std::string profile_error_text, edit_profile_error_text;
    int P_R = 500;

    void Picture2() { ShowStored(2); }

protected:
    std::vector<Ref<GameObject>>& Pictures(int k) override;
    Ref<GameObject>& Shown(int k) override;
    bool AcceptName(std::string& name, bool editing) override;
    int Reward() const override { return P_R; }
    void OnChoice() override;
    void FillEditEntry(const std::string& label) override;
};

}  // namespace ms
