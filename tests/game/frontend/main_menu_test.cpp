// The main menu: music setting, the intro bar, dialogs, languages, and the
// music object kept across scenes.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/testing/harness.hpp"
#include "engine/ui/image.hpp"
#include "tests/game/frontend/frontend_fixture.hpp"

namespace ms::frontend_test {
namespace {

// The menu with its panels, a music object, and three translated texts ("0", "1" and one
// whose name is no index); two languages differ from the scene's own wording.
constexpr const char* kMenu = R"({"objects": [
  {"name": "Music", "tag": "BGSound", "components": [{"class": "MusicSetting"},
     {"class": "AudioSource", "fields": {"clip": "music", "loop": true, "playOnAwake": true}},
     {"class": "Dontdestroyonload_sound"}]},
  {"name": "BigBannerAd", "components": [{"class": "BigBannerAd", "fields": {"Appid": "a", "adUnitId": "mrec"}}]},
  {"name": "Menu", "components": [
     {"class": "Handling", "fields": {"Score": "/Coins", "RateUsPanel": "/Rate", "RateExitPanel": "/RateExit",
       "ExitPanel": "/Exit", "VolumeOn": "/On", "VolumeOff": "/Off", "BackgroundImage": "/Back",
       "LoadingImage": "/Bar", "LoadImage_OFF": "/BarBack", "loading_text": "/Percent", "CPPanel": "/Cross",
       "MainButtons": "/Buttons", "langbtn": "/Languages", "DailyRewardPnl": "/Daily"}},
     {"class": "TranslationAlgorithm", "fields": {"Language_panel": "/Languages",
       "LocalizeAbleText": ["/Texts/0", "/Texts/1", "/Texts/Title"],
       "English_Lang": ["PLAY", "Exit"], "Dutch_Lang": ["SPELEN", "Afsluiten"], "SouthAfrica_Lang": ["PLAY!", "Exit!"]}}]},
  {"name": "Coins", "components": [{"class": "Text"}]},
  {"name": "Rate", "active": false}, {"name": "RateExit", "active": false}, {"name": "Exit", "active": false},
  {"name": "On", "active": false}, {"name": "Off", "active": false},
  {"name": "Back"}, {"name": "Bar", "components": [{"class": "Image", "fields": {"fillAmount": 0}}]},
  {"name": "BarBack"}, {"name": "Percent", "components": [{"class": "Text"}]},
  {"name": "Cross"}, {"name": "Buttons", "active": false}, {"name": "Languages", "active": false},
  {"name": "Daily", "active": false},
  {"name": "Texts", "children": [
     {"name": "0", "components": [{"class": "Text", "fields": {"text": "play"}}]},
     {"name": "1", "components": [{"class": "Text", "fields": {"text": "exit"}}]},
     {"name": "Title", "components": [{"class": "Text", "fields": {"text": "mechshift"}}]}]}
]})";

// Opens the menu scene above in a game of its own for each test. The content member comes before
// the game, since the scene files must be written before the game opens their folder.
class MainMenu : public ::testing::Test {
protected:
    // Stands in for the bar's animation: it writes the fill directly, then runs a frame so that
    // the menu reacts to the new value.
    void Fill(float amount) {
        t_.SetField("/Bar", "Image.fillAmount", amount);
        t_.Frames(1);
    }
    // Finds the music object by its tag, not its name, and reads whether its audio source is
    // enabled, which is separate from whether it is playing.
    bool MusicEnabled() { return t_.Object("#BGSound")->GetComponent<AudioSource>()->enabled(); }
    Content content_{{{"MainMenu", kMenu}}, {"InappLoading", "Elsewhere"}};
    TestGame t_{content_.path()};
};

TEST_F(MainMenu, AFirstStartShowsMusicOnAndTwoTogglesComeBackToIt) {
    t_.Scene("MainMenu");
    t_.Frames(1);
    // No SoundVal is stored yet, and that counts as music on.
    EXPECT_TRUE(t_.GetShared("Handling.vloume").AsBool());
    EXPECT_TRUE(t_.Active("/On"));
    EXPECT_FALSE(t_.Active("/Off"));
    EXPECT_TRUE(MusicEnabled());
    EXPECT_TRUE(t_.Object("#BGSound")->GetComponent<AudioSource>()->isPlaying());
    t_.Call("Menu", "Handling.VolumeHandler");
    // 1 means off and 2 means on. Two toggles therefore take the key from unset to 1 to 2, and the
    // music ends up on again without the key being cleared.
    EXPECT_EQ(t_.Key("SoundVal"), 1);
    EXPECT_FALSE(MusicEnabled());
    EXPECT_FALSE(t_.GetShared("Handling.vloume").AsBool());
    t_.Frames(1);
    EXPECT_TRUE(t_.Active("/Off"));
    EXPECT_FALSE(t_.Active("/On"));
    t_.Call("Menu", "Handling.VolumeHandler");
    EXPECT_EQ(t_.Key("SoundVal"), 2);
    EXPECT_TRUE(MusicEnabled());
    EXPECT_TRUE(t_.Active("/On"));
}

TEST_F(MainMenu, AStoredMusicOffShowsTheOffIconAndKeepsTheMusicSilentUntilTheToggle) {
    // Stored before the scene loads, because the source has playOnAwake set: the setting must hold
    // the music back from the start, not just stop it later.
    t_.SetKey("SoundVal", 1);
    t_.Scene("MainMenu");
    t_.Frames(1);
    EXPECT_FALSE(t_.GetShared("Handling.vloume").AsBool());
    EXPECT_TRUE(t_.Active("/Off"));
    EXPECT_FALSE(t_.Active("/On"));
    EXPECT_FALSE(MusicEnabled());
    EXPECT_FALSE(t_.Object("#BGSound")->GetComponent<AudioSource>()->isPlaying());
    t_.Call("Menu", "Handling.VolumeHandler");
    EXPECT_TRUE(MusicEnabled());
    EXPECT_EQ(t_.Key("SoundVal"), 2);
}

TEST_F(MainMenu, TheIntroBarEndsAtAFullFillOncePerRun) {
    t_.SetKey("Score", 1234);
    t_.Scene("MainMenu");
    Fill(0.456f);
    EXPECT_EQ(t_.Text("/Percent"), "46");
    Fill(0.999f);
    // 99.9 percent is already shown as 100, yet the intro is still up below. What ends it is a
    // fill of 1, not the number on the screen.
    EXPECT_EQ(t_.Text("/Percent"), "100");
    EXPECT_TRUE(t_.Active("/Back"));
    EXPECT_FALSE(t_.Active("/Buttons"));
    Fill(1);
    for (const char* hidden : {"/Back", "/Bar", "/BarBack"}) EXPECT_FALSE(t_.Active(hidden)) << hidden;
    EXPECT_TRUE(t_.Active("/Buttons"));
    // This flag is shared, not a field of the scene's object, so it outlives the scene and tells
    // the next visit to skip the bar.
    EXPECT_FALSE(t_.GetShared("Handling.NeedBar").AsBool());
    EXPECT_EQ(t_.Text("/Coins"), "1234");

    // A later visit hides the bar in its first frame and leaves the buttons as the scene has them.
    t_.Scene("MainMenu");
    t_.Frames(1);
    for (const char* hidden : {"/Back", "/Bar", "/BarBack"}) EXPECT_FALSE(t_.Active(hidden)) << hidden;
    EXPECT_FALSE(t_.Active("/Buttons"));
}

TEST_F(MainMenu, DialogsAndPanelsOpenAndClose) {
    struct Step {
        const char* operation;
        std::vector<const char*> shown, hidden;
    };
    t_.Scene("MainMenu");
    // The steps build on each other within one scene, so their order matters: rate_no hides the
    // panel that rate opened. The exit operation leads to the rating panel first, and the exit
    // panel itself appears only after rate_no_exit.
    for (const Step& s : std::vector<Step>{
             {"rate", {"/Rate"}, {}},
             {"rate_no", {}, {"/Rate"}},
             {"exit", {"/Rate"}, {}},
             {"rate_exit", {"/RateExit"}, {}},
             {"rate_no_exit", {"/Exit"}, {"/RateExit"}},
             {"exit_no", {}, {"/Exit"}},
             {"languagebutton", {"/Languages"}, {}},
             {"closelanguagebutton", {}, {"/Languages"}},
             {"openDAILYRewardPnl", {"/Daily"}, {}},
             {"closedDAILYRewardPnl", {}, {"/Daily"}},
             {"CP_Pannel_Hide", {"/Buttons"}, {"/Cross"}},
         }) {
        t_.Call("Menu", std::string("Handling.") + s.operation);
        for (const char* o : s.shown) EXPECT_TRUE(t_.Active(o)) << s.operation << " " << o;
        for (const char* o : s.hidden) EXPECT_FALSE(t_.Active(o)) << s.operation << " " << o;
    }
    // Walking through all the dialogs must not have asked to quit; only exit_yes further down
    // does.
    EXPECT_FALSE(t_.game().quitRequested());
    t_.Call("Menu", "Handling.rate_yes");
    t_.Call("Menu", "Handling.moreapps");
    EXPECT_TRUE(t_.Logged("open page"));
    t_.Call("Menu", "Handling.exit_yes");
    EXPECT_TRUE(t_.game().quitRequested());
    // The quit request is only recorded in the test game, so frames still run and play can load
    // its scene.
    t_.Call("Menu", "Handling.play");
    t_.Frames(1);
    EXPECT_EQ(t_.SceneName(), "InappLoading");
}

TEST_F(MainMenu, TheStoredLanguageTranslatesByObjectNameAndOthersKeepTheSceneWording) {
    // The stored number selects the word list: 0 the English one, 3 the Dutch one, 16 the South
    // African one. For -1 and 17 the texts stay as the scene has them. An object's name is its
    // index in the list, so "/Texts/1" with 3 stored reads the second Dutch word, "Afsluiten".
    for (auto [stored, first, second] : {std::tuple{-1, "play", "exit"}, {17, "play", "exit"}, {0, "PLAY", "Exit"},
                                         {3, "SPELEN", "Afsluiten"}, {16, "PLAY!", "Exit!"}}) {
        SCOPED_TRACE(stored);
        TestGame t{content_.path()};
        t.SetKey("localvalue", stored);
        t.Scene("MainMenu");
        EXPECT_EQ(t.Text("/Texts/0"), first);
        EXPECT_EQ(t.Text("/Texts/1"), second);
        // "Title" is not a number, so it has no entry in any list and keeps its text in every
        // language.
        EXPECT_EQ(t.Text("/Texts/Title"), "mechshift");
    }
}

TEST_F(MainMenu, ALanguageButtonStoresItAppliesItAndClosesThePanel) {
    t_.Scene("MainMenu");
    t_.Call("Menu", "Handling.languagebutton");
    t_.Call("Menu", "TranslationAlgorithm.LocalizeButton", 3);
    EXPECT_EQ(t_.Key("localvalue"), 3);
    // Checked without running a frame: the button applies the language during the call.
    EXPECT_EQ(t_.Text("/Texts/0"), "SPELEN");
    EXPECT_FALSE(t_.Active("/Languages"));
    t_.Scene("MainMenu");
    // The scene file says "exit" here, so after reloading the Dutch word can only come from the
    // stored key.
    EXPECT_EQ(t_.Text("/Texts/1"), "Afsluiten");
}

TEST_F(MainMenu, TheFirstMusicObjectLivesOnAndLaterCopiesRemoveThemselves) {
    t_.Scene("MainMenu");
    t_.Frames(1);
    // Kept only to compare identity later; the same address after two loads shows that the object
    // itself was carried over.
    GameObject* first = t_.Object("#BGSound");
    t_.Scene("Elsewhere");
    t_.Frames(1);
    // Elsewhere has no objects of its own, so the single match must be the one carried over from
    // the menu.
    ASSERT_EQ(t_.Tagged("BGSound").size(), 1u);
    EXPECT_EQ(t_.Object("#BGSound"), first);
    t_.Scene("MainMenu");
    // The menu scene brings its own music object again; this frame gives the copy time to remove
    // itself before the count.
    t_.Frames(1);
    ASSERT_EQ(t_.Tagged("BGSound").size(), 1u);
    EXPECT_EQ(t_.Object("#BGSound"), first);
}

// The No button is active in the scene although the dialog should reveal it last, so the component
// has to hide it at the start.
constexpr const char* kKeepers = R"({"objects": [
  {"name": "Keeper", "tag": "Keep", "components": [{"class": "DontDestroOnload"}]},
  {"name": "Exit", "components": [{"class": "exit_setting", "fields": {"BG": "/Exit/BG", "rate_us": "/Exit/Rate",
     "rate_us_text": "/Exit/Text", "DonoBtn": "/Exit/No"}}], "children": [
     {"name": "BG", "active": false}, {"name": "Rate", "active": false}, {"name": "Text", "active": false},
     {"name": "No"}]}
]})";

TEST(MenuHelpers, AKeeperThatFindsItsTagElsewhereRemovesItselfAndNothingSurvivesALoad) {
    Content content{{{"Keepers", kKeepers},
                     {"Twice", R"({"objects": [{"name": "Other", "tag": "Keep"},
                                   {"name": "Keeper", "tag": "Keep", "components": [{"class": "DontDestroOnload"}]}]})"}},
                    {"Elsewhere"}};
    TestGame t{content.path()};
    t.Scene("Keepers");
    EXPECT_TRUE(t.Exists("/Keeper"));
    t.Scene("Elsewhere");
    // Unlike the menu's music object, the keeper goes away with its scene, whatever its component
    // is called.
    EXPECT_TRUE(t.Tagged("Keep").empty());
    // Here a second object carries the keeper's tag. In the first scene the keeper was the only
    // one with it, found no other and stayed.
    t.Scene("Twice");
    EXPECT_FALSE(t.Exists("/Keeper"));
    EXPECT_TRUE(t.Exists("/Other"));
}

TEST(MenuHelpers, TheExitDialogRevealsItsPartsOnTheGameClock) {
    Content content{{{"Keepers", kKeepers}}, {}};
    TestGame t{content.path()};
    t.Scene("Keepers");
    EXPECT_TRUE(t.Active("/Exit/BG"));
    EXPECT_FALSE(t.Active("/Exit/No"));
    // The parts follow one another at about 2, 3 and 4 s. The checks fall at 1.9, 2.1, 3.1 and 4.1
    // s, and the first three also make sure that the next part is not out yet.
    t.Wait(1.9);
    EXPECT_FALSE(t.Active("/Exit/Rate"));
    t.Wait(0.2);
    EXPECT_TRUE(t.Active("/Exit/Rate"));
    EXPECT_FALSE(t.Active("/Exit/Text"));
    t.Wait(1);
    EXPECT_TRUE(t.Active("/Exit/Text"));
    EXPECT_FALSE(t.Active("/Exit/No"));
    t.Wait(1);
    EXPECT_TRUE(t.Active("/Exit/No"));
}

}  // namespace
}  // namespace ms::frontend_test
