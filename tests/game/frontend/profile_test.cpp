// Player profiles: the first profile and its reward, the name rules, avatar
// choices and edits, and names of any script kept as typed.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/harness.hpp"
#include "game/profile/Profile_Picture.hpp"
#include "tests/game/frontend/frontend_fixture.hpp"

namespace ms::frontend_test {
namespace {

// One controller of `cls` with four avatars in three picture lists.
std::string ProfileScene(const std::string& cls, const std::string& lists) {
    // The class name and the lists are spliced in unescaped. The text before the lists already
    // ends in a comma, so they must be plain JSON fields with no comma at either end. Both panels
    // start inactive, so a panel seen open was opened by the controller.
    return R"({"objects": [
  {"name": "Spark", "position": [99, 0, 0]},
  {"name": "P", "components": [{"class": ")" + cls + R"(", "fields": {
     "EnterName": "/Make/Entry", "TextName": "/Label", "MakeProfilePanel": "/Make", "Cong_panel": "/Cong",
     "Particel": "/Spark", "Position_P": "/Here", "EditProfilePannel": "/Edit", "EnterName1": "/Edit/Entry",
     "submit_btn_1": "/Make/Submit", "submit_btn_2": "/Edit/Submit",
     "profile_btn": ["/Make/B1", "/Make/B2", "/Make/B3", "/Make/B4"], "tick": "/Make/B1/Tick",
     "E_profile_btn": ["/Edit/B1", "/Edit/B2", "/Edit/B3", "/Edit/B4"], "E_tick": "/Edit/B1/Tick", )" + lists + R"(}}]},
  {"name": "Here", "position": [5, 0, 0]},
  {"name": "Label", "components": [{"class": "Text"}]},
  {"name": "Make", "active": false, "children": [{"name": "Entry", "components": [{"class": "InputField"}]},
     {"name": "Submit"}, {"name": "Error", "active": false},
     {"name": "B1", "children": [{"name": "Tick"}]}, {"name": "B2"}, {"name": "B3"}, {"name": "B4"}]},
  {"name": "Edit", "active": false, "children": [{"name": "Entry", "components": [{"class": "InputField"}]},
     {"name": "Submit"}, {"name": "Error", "active": false},
     {"name": "B1", "children": [{"name": "Tick"}]}, {"name": "B2"}, {"name": "B3"}, {"name": "B4"}]},
  {"name": "Cong", "active": false},
  {"name": "A", "children": [{"name": "1", "active": false}, {"name": "2", "active": false}, {"name": "3", "active": false}, {"name": "4", "active": false}]},
  {"name": "B", "children": [{"name": "1", "active": false}, {"name": "2", "active": false}, {"name": "3", "active": false}, {"name": "4", "active": false}]},
  {"name": "C", "children": [{"name": "1", "active": false}, {"name": "2", "active": false}, {"name": "3", "active": false}, {"name": "4", "active": false}]}
]})";
}

// Fields for Profile_Picture. Its three picture lists point at the groups A, B and C, which is
// what lets Shown read any of them by letter.
constexpr const char* kPictureLists = R"("errorMsg": "/Make/Error", "errorMsg1": "/Edit/Error",
     "Profile_pics": ["/A/1", "/A/2", "/A/3", "/A/4"], "profilePanelPics": ["/B/1", "/B/2", "/B/3", "/B/4"],
     "EditPanel_profilePanelPics": ["/C/1", "/C/2", "/C/3", "/C/4"])";
// The same three groups under the field names of Ppanel_Picture_1. There are no error fields here,
// and the input field is the entry of the edit panel.
constexpr const char* kPanelLists = R"("INputField": "/Edit/Entry",
     "Profile_pics": ["/A/1", "/A/2", "/A/3", "/A/4"], "Profile_pics1": ["/B/1", "/B/2", "/B/3", "/B/4"],
     "Profile_pics2": ["/C/1", "/C/2", "/C/3", "/C/4"])";

// A separate scene, because this controller has other field names, one picture list instead of
// three, a reward panel to claim from and ticks that start at the scene root.
constexpr const char* kImageScript = R"({"objects": [
  {"name": "P", "components": [{"class": "ProfileImageScript", "fields": {
     "UserProfilePanel": "/User", "EditProflePanel": "/Edit", "FirstTimeRewardPnl": "/Reward",
     "InputProfile": "/User/Entry", "EditedInputProfile": "/Edit/Entry", "profileName": "/Label", "Score": "/Coins",
     "conratzParticle": "/Fx", "Profiles": ["/User/B1", "/User/B2", "/User/B3", "/User/B4"],
     "E_Profiles": ["/Edit/B1", "/Edit/B2", "/Edit/B3", "/Edit/B4"], "Profile_pics": ["/A/1", "/A/2", "/A/3", "/A/4"],
     "submitbtn": "/User/Submit", "submitbtn1": "/Edit/Submit", "tick": "/Tick", "E_tick": "/ETick"}}]},
  {"name": "Label", "components": [{"class": "Text"}]}, {"name": "Coins", "components": [{"class": "Text"}]},
  {"name": "Fx", "components": [{"class": "ParticleSystem"}]}, {"name": "Tick"}, {"name": "ETick"},
  {"name": "Reward", "active": false},
  {"name": "User", "active": false, "children": [{"name": "Entry", "components": [{"class": "InputField"}]},
     {"name": "Submit"}, {"name": "B1"}, {"name": "B2"}, {"name": "B3"}, {"name": "B4"}]},
  {"name": "Edit", "active": false, "children": [{"name": "Entry", "components": [{"class": "InputField"}]},
     {"name": "Submit"}, {"name": "B1"}, {"name": "B2"}, {"name": "B3"}, {"name": "B4"}]},
  {"name": "A", "children": [{"name": "1", "active": false}, {"name": "2", "active": false}, {"name": "3", "active": false}, {"name": "4", "active": false}]}
]})";

// Each test runs in a new fixture, so stored keys last across scene loads within a test but not
// from one test to the next.
class Profiles : public ::testing::Test {
protected:
    // Types the name and calls the controller directly instead of pressing the button, so it works
    // even while the submit button is hidden. It serves the Picture scene only, since the class
    // name is fixed.
    void Submit(const std::string& name) {
        t_.SetField("/Make/Entry", "InputField.text", name);
        t_.Call("P", "Profile_Picture.Submit_Name");
    }
    // Reads a whole group in one number: with avatars 2 and 4 shown, the value goes 0, 2, then 2 *
    // 10 + 4 = 24. A result of 0 means none is shown, and a single digit means exactly that avatar
    // and no other.
    int Shown(char list) {
        int shown = 0;
        for (int i = 1; i <= 4; ++i)
            if (t_.Active("/" + std::string(1, list) + "/" + std::to_string(i))) shown = shown * 10 + i;
        return shown;  // the shown avatars' numbers as digits
    }
    // Declared before the game, which takes its path: members are built in order of declaration
    // and destroyed in reverse, so the content outlives the game that reads it.
    Content content_{{{"Picture", ProfileScene("Profile_Picture", kPictureLists)},
                      {"Panel", ProfileScene("Ppanel_Picture_1", kPanelLists)},
                      {"Image", kImageScript}},
                     {}};
    TestGame t_{content_.path()};
};

TEST_F(Profiles, AFreshInstallOpensTheMakePanelAndShowsAvatarOneEverywhere) {
    t_.Scene("Picture");
    EXPECT_TRUE(t_.Active("/Make"));
    EXPECT_EQ(t_.Text("/Label"), "Edit Profile");
    // A value of 1 also proves that avatars 2 to 4 are hidden in each group.
    for (char list : {'A', 'B', 'C'}) EXPECT_EQ(Shown(list), 1) << list;
}

TEST_F(Profiles, TheFirstNameMustBeOneToEightCharactersAndEarnsTheReward) {
    // A starting balance other than zero shows that the reward is added to the coins and does not
    // replace them.
    t_.SetKey("Score", 100);
    t_.Scene("Picture");
    // Nine characters, one over the limit. The refusal hides the submit button, shows the error
    // and leaves both the profile key and the coins alone.
    Submit("Ninechars");
    EXPECT_FALSE(t_.Active("/Make/Submit"));
    EXPECT_TRUE(t_.Active("/Make/Error"));
    EXPECT_EQ(t_.Key("Name"), 0);
    EXPECT_EQ(t_.Key("Score"), 100);
    // The error is temporary: by now the button is back and the message gone without any further
    // input.
    t_.Wait(2.3);
    EXPECT_TRUE(t_.Active("/Make/Submit"));
    EXPECT_FALSE(t_.Active("/Make/Error"));
    // The lower bound: an empty name creates no profile either.
    Submit("");
    EXPECT_EQ(t_.Key("Name"), 0);

    Submit("Ravi");
    EXPECT_EQ(t_.Key("Name"), 1);
    EXPECT_EQ(t_.Keys("Textname"), "Ravi");
    // 100 coins from before plus a reward of 500. The two refused names paid nothing, or the sum
    // would be higher.
    EXPECT_EQ(t_.Key("Score"), 600);
    EXPECT_FALSE(t_.Active("/Make"));
    EXPECT_TRUE(t_.Active("/Cong"));
    // Together with the 0.2 s below this brackets the closing of the panel between 3.9 and 4.1 s
    // after the name was accepted.
    t_.Wait(3.9);
    EXPECT_TRUE(t_.Active("/Cong"));
    t_.Wait(0.2);
    EXPECT_FALSE(t_.Active("/Cong"));
    t_.Frames(1);
    EXPECT_EQ(t_.Text("/Label"), "Ravi");
}

// Pins the length rule by its encoding cases. A three-byte character counts 1, so two give 2. A
// four-byte one needs a surrogate pair and counts 2, so two give 4. Bytes that form no valid
// sequence count 1 each: a cut-off sequence of two bytes gives 2, and the same after one letter
// gives 3.
TEST_F(Profiles, NameLengthsCountUtf16Units) {
    for (auto [name, units] : {std::pair<std::string, std::size_t>{"abcdefgh", 8}, {"\xe5\x90\x8d\xe5\x89\x8d", 2},
                               {"\xf0\x9f\x98\x80\xf0\x9f\x9a\x80", 4}, {"\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d", 4},
                               {"\xff\xfe", 2}, {"\xf0\x9f", 2}, {"a\xe5\x90", 3}})
        EXPECT_EQ(Utf16Length(name), units) << name;
}

TEST_F(Profiles, AnAvatarChoiceMovesBothTicksAndShowsOnlyThatPicture) {
    t_.Scene("Picture");
    t_.Call("P", "Profile_Picture.Profile_pic", 3);
    EXPECT_EQ(t_.Key("CurrentProfile"), 3);
    // There is one tick object for each panel and it is moved between buttons, so its old path
    // must stop resolving. The call on one controller moves the tick of the edit panel too.
    EXPECT_FALSE(t_.Exists("/Make/B1/Tick"));
    EXPECT_TRUE(t_.Exists("/Make/B3/Tick"));
    EXPECT_TRUE(t_.Exists("/Edit/B3/Tick"));
    for (char list : {'A', 'B', 'C'}) EXPECT_EQ(Shown(list), 3) << list;
    // Loading the scene again builds the objects anew, so the avatar shown afterwards can only
    // come from the stored choice.
    t_.Scene("Picture");
    EXPECT_EQ(Shown('C'), 3);
}

TEST_F(Profiles, EditingChangesTheNameButNeverTheCoins) {
    // A stored 1 marks a profile that already exists, which is why the make panel stays closed
    // below.
    t_.SetKey("Name", 1);
    t_.SetKeyText("Textname", "Ana");
    t_.SetKey("Score", 40);
    t_.Scene("Picture");
    EXPECT_FALSE(t_.Active("/Make"));
    t_.Frames(1);
    t_.Call("P", "Profile_Picture.Edit_profile");
    EXPECT_TRUE(t_.Active("/Edit"));
    // The stored name is found in the entry of the make panel, although the edit panel is the one
    // open.
    EXPECT_EQ(t_.GetField("/Make/Entry", "InputField.text").AsString(), "Ana");
    // Nine characters again: an edit obeys the same upper limit, and a refused one keeps the old
    // name.
    t_.SetField("/Edit/Entry", "InputField.text", "Ana-Maria");
    t_.Call("P", "Profile_Picture.Edit_submit_name");
    EXPECT_TRUE(t_.Active("/Edit/Error"));
    EXPECT_EQ(t_.Keys("Textname"), "Ana");
    t_.SetField("/Edit/Entry", "InputField.text", "Mia");
    t_.Call("P", "Profile_Picture.Edit_submit_name");
    EXPECT_EQ(t_.Keys("Textname"), "Mia");
    EXPECT_FALSE(t_.Active("/Edit"));
    // Unchanged by the refused edit and by the accepted one: the reward belongs to the first name
    // alone.
    EXPECT_EQ(t_.Key("Score"), 40);
}

TEST_F(Profiles, ThePanelControllerTakesAnyNameAndStoresAnEmptyOneAsPlayer1) {
    // Far beyond eight characters, with right-to-left text, a surrogate pair and control
    // characters. The comparisons below are exact, so any trimming, filtering or re-encoding on
    // the way to the key or the label would fail.
    const std::string anyScript = std::string(1000, 'x') + "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 "
                                  "\xf0\x9f\x98\x80 \x01\x1b[2J";
    t_.Scene("Panel");
    t_.SetField("/Make/Entry", "InputField.text", "");
    t_.Call("P", "Ppanel_Picture_1.Submit_Name");
    EXPECT_EQ(t_.Keys("Textname"), "Player1");
    // The replaced empty name still counts as the first one and earns the full 500.
    EXPECT_EQ(t_.Key("Score"), 500);
    EXPECT_TRUE(t_.Logged("No name"));
    t_.Call("P", "Ppanel_Picture_1.Edit_profile");
    // Unlike the other controller, this one fills the entry of the edit panel, the object its
    // INputField refers to.
    EXPECT_EQ(t_.GetField("/Edit/Entry", "InputField.text").AsString(), "Player1");
    t_.SetField("/Edit/Entry", "InputField.text", anyScript);
    t_.Call("P", "Ppanel_Picture_1.Edit_submit_name");
    EXPECT_EQ(t_.Keys("Textname"), anyScript);
    t_.Frames(1);
    EXPECT_EQ(t_.Text("/Label"), anyScript);
    EXPECT_EQ(t_.Key("Score"), 500);
}

TEST_F(Profiles, TheSecondProfileRewardsOnClaimAndKeepsEveryAvatarChosen) {
    t_.Scene("Image");
    EXPECT_TRUE(t_.Active("/User"));
    // No avatar is shown until one is chosen, where Profile_Picture starts with the first.
    EXPECT_EQ(Shown('A'), 0);
    t_.Frames(1);
    // The button follows the content of the entry and is looked at one frame later: hidden while
    // empty, shown once a name is typed.
    EXPECT_FALSE(t_.Active("/User/Submit"));
    t_.SetField("/User/Entry", "InputField.text", "Lee");
    t_.Frames(1);
    EXPECT_TRUE(t_.Active("/User/Submit"));
    t_.Call("P", "ProfileImageScript.StoreName");
    EXPECT_EQ(t_.Key("Profile"), 1);
    EXPECT_EQ(t_.Keys("ProfileName"), "Lee");
    EXPECT_TRUE(t_.Active("/Reward"));
    // Storing the name only opens the reward panel. The coins come with the claim, so a change
    // that pays in both places would give 1000 below.
    EXPECT_EQ(t_.Key("Score"), 0);
    t_.Call("P", "ProfileImageScript.claim");
    EXPECT_EQ(t_.Key("Score"), 500);
    EXPECT_EQ(t_.Text("/Coins"), "500");
    EXPECT_FALSE(t_.Active("/Reward"));

    t_.Call("P", "ProfileImageScript.profile1", 2);
    t_.Call("P", "ProfileImageScript.profile1", 4);
    // Choosing 4 does not hide 2, so both digits appear, while the stored key keeps only the
    // latest choice.
    EXPECT_EQ(Shown('A'), 24);
    EXPECT_EQ(t_.Key("ProfilePic"), 4);
    EXPECT_TRUE(t_.Exists("/User/B4/Tick"));

    // A later name is an edit: no reward panel.
    t_.Call("P", "ProfileImageScript.openProfilePanel");
    t_.SetField("/Edit/Entry", "InputField.text", "Lee Min");
    t_.Call("P", "ProfileImageScript.StoreName");
    EXPECT_EQ(t_.Keys("ProfileName"), "Lee Min");
    EXPECT_FALSE(t_.Active("/Reward"));
    EXPECT_EQ(t_.Key("Score"), 500);
    EXPECT_EQ(t_.Keys("Textname"), "") << "the two profiles keep their own keys";
}

}  // namespace
}  // namespace ms::frontend_test
