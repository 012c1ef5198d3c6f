// The shipped menu with the online panels in its shells, the gift offered over
// it, and the mission briefing typed in the stored language.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/testing/harness.hpp"
#include "engine/testing/temp_dir.hpp"
#include "game/promo/JsonOffline.hpp"
#include "game/promo/CallForSliderImages.hpp"
#include "game/rewards/DailyReward.hpp"
#include "game/rewards/DailyRewards.hpp"
#include "game/rewards/gift_reward.hpp"
#include "game/story/MissonStatements.hpp"

namespace ms {
namespace {

constexpr const char* kDaily = "/MenuCanvas/DailyRewardPnl";
constexpr const char* kCross = "/MenuCanvas/CPPanel";

std::filesystem::path ShippedContent() { return std::getenv("MECHSHIFT_CONTENT"); }

// Checks where each online component lives in the shipped scene, then that its panel stays hidden
// until asked for. The paths are spelled out in full, so moving or renaming a shell in the scene
// has to be matched here.
TEST(MenuOnline, TheMenuShellsHoldTheOnlinePanelsAndOnlyTheirOpeningShowsThem) {
    TestGame t;
    t.Scene("MainMenu");
    GameObject* claim = t.Object(std::string(kDaily) + "/Box/Content/DailyRewardPanel/Panel");
    GameObject* list = t.Object(std::string(kDaily) + "/Box/RewardList/DailyRewardsPanel");
    GameObject* slider = t.Object("/Slider");
    GameObject* offline = t.Object(std::string(kCross) + "/Box/Offline/OfflinePromo");
    // Stops the test when a path does not resolve, since the pointers are dereferenced right
    // after.
    ASSERT_TRUE(claim && list && slider && offline);
    EXPECT_NE(claim->GetComponent<DailyReward>(), nullptr);
    EXPECT_NE(list->GetComponent<DailyRewardSystem::DailyRewards>(), nullptr);
    // The slider's client runs from the menu's start; its panel sits in the more-games dialog.
    const auto* client = slider->GetComponent<CallForSliderImages>();
    ASSERT_NE(client, nullptr);
    // Compares object identity, so a second panel of the same name elsewhere in the scene would
    // not pass.
    EXPECT_EQ(client->CrossPromotionSlider.get(), t.Object(std::string(kCross) + "/Box/Content/SliderPanel"));
    EXPECT_NE(offline->GetComponent<JsonOffline>(), nullptr);
    EXPECT_FALSE(t.Active(kDaily));
    EXPECT_FALSE(t.Active(kCross));
    // The gift is offered over the whole menu, not inside a panel.
    EXPECT_TRUE(t.Active("/Gift"));
    EXPECT_NE(t.Object("/Gift")->GetComponent<gift_reward>(), nullptr);

    t.Wait(3.2);
    t.Press("/MenuCanvas/PromoButton");
    EXPECT_TRUE(t.Active(kCross));
    // The offline button is the scene's one promotion button: the pictures go to the first found.
    const auto buttons = t.Tagged("CPButton");
    // An assertion rather than an expectation, because the next line indexes the first element.
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].path, std::string(kCross) + "/Box/Offline/OfflinePromo/CPButton");
    t.Press(std::string(kCross) + "/Box/Close");
    EXPECT_FALSE(t.Active(kCross));
    EXPECT_TRUE(t.Active("/MenuCanvas/MainButtons"));
}

TEST(MenuOnline, TheGiftIsOfferedOverTheMenuWhileTheDeviceIsOnline) {
    // The shipped content with a gift every 5 s in place of every 4 hours.
    TempDir content;
    // Links every entry except the settings file, which has to be a real file of its own: writing
    // through a link would change the shipped settings.
    for (const auto& entry : std::filesystem::directory_iterator(ShippedContent()))
        if (entry.path().filename() != "settings.json")
            std::filesystem::create_directory_symlink(entry.path(), content.path() / entry.path().filename());
    std::ifstream in(ShippedContent() / "settings.json");
    std::stringstream settings;
    settings << in.rdbuf();
    std::string text = settings.str();
    // The match is textual, so the spacing and the number must be exactly as in the shipped file.
    // 14400 s is 4 × 3600 s, the four hours.
    const std::string interval = "\"interval_seconds\": 14400";
    // Without a match, replace would be handed npos and throw, so a changed shipped interval fails
    // here with a clear message.
    ASSERT_NE(text.find(interval), std::string::npos);
    text.replace(text.find(interval), interval.size(), "\"interval_seconds\": 5");
    content.Write("settings.json", text);

    TestGame t(content.path());
    // Forced before the scene loads, so the menu never sees a connection during the first part.
    t.SetShared("Reachability.forced", Value(std::string("none")));
    t.Scene("MainMenu");
    // Just past the 5 s interval, so a gift is due and only the missing connection can explain the
    // hidden panel.
    t.Wait(5.1);
    EXPECT_FALSE(t.Active("/Gift/GiftPanel"));
    t.SetShared("Reachability.forced", Value(std::string("wifi")));
    // Spans two full 5 s intervals, so the panel must be up wherever in an interval the connection
    // came back.
    t.Wait(11);
    ASSERT_TRUE(t.Active("/Gift/GiftPanel"));
    t.Press("/Gift/GiftPanel/Accept");
    // No score was stored beforehand, so 50 is the gift alone.
    EXPECT_EQ(t.Key("Score"), 50);
    EXPECT_FALSE(t.Active("/Gift/GiftPanel"));
}

TEST(MenuOnline, TheBriefingIsTypedInTheStoredLanguage) {
    const struct {
        int language;
        // Text the first statement must begin with. Languages 17 and -1 expect the English text,
        // which pins the fallback for stored values that have no translation, above as well as
        // below the range.
        const char* start;
    } cases[] = {{0, "Welcome, pilot."}, {9, "Добро пожаловать, пилот."}, {5, "欢迎你，驾驶员。"},
                 {17, "Welcome, pilot."}, {-1, "Welcome, pilot."}};
    for (const auto& c : cases) {
        SCOPED_TRACE("language " + std::to_string(c.language));
        // A new game for each language keeps the keys and typed text of one case out of the next.
        TestGame t;
        // Both keys are stored before the scene loads, because the statements are checked as soon
        // as it has.
        t.SetKey("localvalue", c.language);
        t.SetKey("CurrentLevel", 1);
        t.Scene("Main_Scene");
        GameObject* panel = t.Object("/InstructionCanvas/InstructionPanel");
        ASSERT_NE(panel, nullptr);
        const auto* statements = panel->GetComponent<MissonStatements>();
        ASSERT_NE(statements, nullptr);
        // Guards the access to element 0 below as well as fixing the number of briefings.
        ASSERT_EQ(statements->missionStatements.size(), 40u);
        // rfind with position 0 can match only at the start, so a result of 0 means the statement
        // begins with the expected text.
        EXPECT_EQ(statements->missionStatements[0].rfind(c.start, 0), 0u) << statements->missionStatements[0];
        t.Call("@GameHandler", "GameHandler.SkipCutScene");
        // Must outlast the typing in every language, because the label is compared with the whole
        // statement and not with a prefix.
        t.Wait(20);
        EXPECT_EQ(t.Text("/InstructionCanvas/InstructionPanel/Briefing"), statements->missionStatements[0]);
        EXPECT_TRUE(t.Active("/InstructionCanvas/InstructionPanel/Continue"));
    }
}

}  // namespace
}  // namespace ms
