// The robot shop's pointing-hand tutorial: one hand at a time, in order, once
// per installation.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/harness.hpp"
#include "engine/testing/temp_dir.hpp"

namespace ms {
namespace {

struct Hand {
    // Serves three times: as component class, as name of the object to touch, and as stem of its
    // picture, so Car_Hand gives /Car_Hand and /Tutorial/Car_HandPic.
    const char* cls;
    const char* field;
    const char* animation;  // played on the touched object, or ""
};

// The order matters: a hand's index is the tutorial step at which it shows, and the tests pick
// hands by index.
constexpr Hand kHands[] = {{"Robot_Hand", "Hand_Image", ""},
                           {"Formullah_Car_Hand", "Formulla_Car_Hand", ""},
                           {"Car_Hand", "CCar_Hand", "carinapp"},
                           {"Dargon_Hand", "DDragon_Hand", "Jet New Anim 1"},
                           {"Lion_Hand", "LLion_Hand", "new jet anim"},
                           {"Bike_Hand", "BBike_Hand", ""}};

// Each hand's object ends in a comma, which is valid only because the Tutorial object follows. The
// pictures close their list, so there the comma goes in front of each but the first.
std::string ShopScene() {
    std::string objects;
    for (const Hand& h : kHands)
        objects += R"({"name": ")" + std::string(h.cls) + R"(", "components": [{"class": "BoxCollider"},
            {"class": "Animator"}, {"class": ")" + h.cls + R"(", "fields": {")" + h.field + R"(": "/Tutorial/)" +
                   h.cls + R"(Pic"}}]},
  )";
    std::string pictures;
    for (const Hand& h : kHands)
        pictures += (pictures.empty() ? "" : ", ") + std::string(R"({"name": ")") + h.cls + R"(Pic", "active": false})";
    return R"({"objects": [
  )" + objects + R"({"name": "Tutorial", "components": [{"class": "Off_Hand"}], "children": [)" + pictures + "]}\n]}";
}

struct ShopContent {
    ShopContent() {
        dir.Write("settings.json", "{}");
        dir.Write("scenes/Shop.json", ShopScene());
    }
    TempDir dir;
};

class ShopHands : public ::testing::Test {
protected:
    // Joins the names of all visible pictures, so two hands shown at once give "A B" and fail a
    // comparison with a single name. ActiveSelf reads the picture's own flag, whatever its
    // parent's state.
    std::string Shown() {
        std::string shown;
        for (const Hand& h : kHands)
            if (t_.ActiveSelf(std::string("/Tutorial/") + h.cls + "Pic")) shown += std::string(shown.empty() ? "" : " ") + h.cls;
        return shown;
    }
    void TouchHand(const Hand& h) {
        t_.Touch(std::string("/") + h.cls);
        t_.Frames(1);
    }
    ShopContent content_;
    TestGame t_{content_.dir.path()};
};

TEST_F(ShopHands, AFreshInstallWalksThroughTheHandsInOrderAndPutsTheTutorialAway) {
    t_.Scene("Shop");
    EXPECT_EQ(Shown(), "Robot_Hand");
    // Out of turn: the car's hand stays hidden, its animation plays, the step stays.
    TouchHand(kHands[2]);
    EXPECT_EQ(t_.Key("HandImage"), 0);
    EXPECT_EQ(t_.GetField("/Car_Hand", "Animator.state").AsString(), "carinapp");
    // The first touch jumps to step 2: the formula car's step is never written.
    const int order[] = {0, 2, 3, 4, 5};
    for (int i : order) {
        TouchHand(kHands[i]);
        // Touching hand i stores i + 1, so the car's (2) gives 3 and the bike's (5) gives 6. The
        // robot's (0) is the exception and gives 2.
        EXPECT_EQ(t_.Key("HandImage"), i == 0 ? 2 : i + 1) << kHands[i].cls;
        if (*kHands[i].animation)
            EXPECT_EQ(t_.GetField(std::string("/") + kHands[i].cls, "Animator.state").AsString(), kHands[i].animation);
        // Indexed by the hand just touched, not by the loop's turn. Entry 1 is unread because
        // order skips it, and entry 5 because of the guard below.
        const char* next[] = {"Car_Hand", "", "Dargon_Hand", "Lion_Hand", "Bike_Hand", ""};
        if (i < 5) EXPECT_EQ(Shown(), next[i]) << kHands[i].cls;
    }
    EXPECT_FALSE(t_.ActiveSelf("/Tutorial"));
    // The next visit of the shop starts with the tutorial put away.
    t_.Scene("Shop");
    t_.Frames(1);
    EXPECT_FALSE(t_.ActiveSelf("/Tutorial"));
}

TEST_F(ShopHands, TheFormulaCarHandShowsOnlyAtAStepSetByOtherMeans) {
    t_.SetKey("HandImage", 1);
    t_.Scene("Shop");
    t_.Frames(1);
    EXPECT_EQ(Shown(), "Formullah_Car_Hand");
    TouchHand(kHands[1]);
    EXPECT_EQ(t_.Key("HandImage"), 2);
    EXPECT_EQ(Shown(), "Car_Hand");
}

}  // namespace
}  // namespace ms
