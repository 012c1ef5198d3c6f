// The daily claim button against the development server's date service,
// across restarts of the game (one store file), and with every date fault.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/store/sqlite_store.hpp"
#include "engine/testing/temp_dir.hpp"
#include "tests/support/online_fixture.hpp"

namespace ms {
namespace {

// The panel and its three parts are reached by scene path, so renaming one of these objects breaks
// every test below.
constexpr const char* kPanel = "/DailyRewardPanel/Panel";
const std::string kLabel = std::string(kPanel) + "/TimeLabel";
const std::string kButton = std::string(kPanel) + "/TimerButton";
const std::string kProgress = std::string(kPanel) + "/Progress";

// Each test plays one or more runs of the game over a single store file while the same server
// keeps running. That lets a claim saved by one run meet the date and time that the next run is
// given.
class DailyRewardRuns : public ::testing::Test {
protected:
    // A new start of the game on the same store, at the server's date and time.
    TestGame& Launch(const std::string& date, const std::string& time) {
        server_.Control("day=" + date + "&clock=" + time);
        // The old game is destroyed before the new one is built; the assignment alone would build
        // first and have two games alive for a moment. A reference returned by an earlier Launch
        // is dead from here on.
        run_.reset();
        run_ = std::make_unique<TestGame>();
        PointAtServer(run_->game(), server_);
        run_->game().settings().Set("net.timeout_ms", "800");
        // The store has to be in place before the scene starts, because the saved claim decides
        // whether the panel offers the reward or has to check the date.
        run_->game().SetStore(OpenStore(dir_.path() / "progress.db", run_->game().log()));
        run_->Scene("OnlineDemo");
        return *run_;
    }
    // Runs until the running time check has ended with an answer.
    void Checked(TestGame& t) {
        // A failing ASSERT leaves only this helper, so the calling test carries on after it.
        ASSERT_TRUE(RunUntil(t, [&] { return t.Logged("==> Time check complete!"); }));
    }
    void Claim(TestGame& t) {
        t.Press(kButton);
        Checked(t);
    }

    // Members go in reverse order: first the game, then the folder with its store, then the server
    // it asks.
    DevServer server_;
    TempDir dir_;
    std::unique_ptr<TestGame> run_;
};

TEST_F(DailyRewardRuns, TheFirstLaunchOffersTheRewardWithoutAskingTheTime) {
    TestGame& t = Launch("2026-12-30", "10:00:00");
    RunFor(t, 0.3);
    EXPECT_EQ(t.Text(kLabel), "Daily Reward");
    EXPECT_TRUE(t.Interactable(kButton));
    EXPECT_FLOAT_EQ(t.Fill(kProgress), 1);
    EXPECT_TRUE(t.Logged("==> Enableing button"));
    EXPECT_EQ(server_.Count("date"), 0);
}

TEST_F(DailyRewardRuns, AClaimPaysOnceAndLocksTheButtonAtTheServersTime) {
    TestGame& t = Launch("2026-12-30", "10:00:00");
    Claim(t);
    EXPECT_EQ(t.Key("Score"), 100);
    EXPECT_EQ(t.Keys("_timer"), "10:00:00");
    // The date is kept as year * 10000 + month * 100 + day, so a later day is a larger number even
    // across a year's end: 20261231 is below 20270101.
    EXPECT_EQ(t.Key("_date"), 20261230);
    EXPECT_EQ(t.Text(kLabel), "NOT READY");
    EXPECT_FALSE(t.Interactable(kButton));
    EXPECT_TRUE(t.Logged("YOU EARN 100 REWARDS"));
    t.Press(kButton);
    // Call names the handler directly instead of going through the button, so this shows that a
    // second claim is refused by the method as well.
    t.Call(kPanel, "DailyReward.rewardClicked");
    EXPECT_EQ(t.Key("Score"), 100);
}

TEST_F(DailyRewardRuns, OneDateClientServesTheWholeRunAcrossSceneLoads) {
    TestGame& t = Launch("2026-12-30", "10:00:00");
    Claim(t);
    for (int visit = 0; visit < 2; ++visit) {
        t.Scene("OnlineDemo");
        ASSERT_TRUE(RunUntil(t, [&] { return t.Text(kLabel) == "NOT READY"; }));
    }
    // The scene has now been loaded three times in this run; a client left behind by each load
    // would give 3.
    int clients = 0;
    for (const auto& object : t.game().objects())
        if (object && object->name == "DateClient") ++clients;
    EXPECT_EQ(clients, 1);
}

TEST_F(DailyRewardRuns, ARestartOpensTheButtonOnlyOnALaterDayOrOnceTheWaitIsOver) {
    // The wait is one hour, and the fill is the share still to go: 15 minutes after the claim it
    // is 1 - 15/60 = 0.75. At exactly 11:00:00 the button is open. Twenty minutes over midnight is
    // enough too, since a later day opens it whatever the hour.
    struct Case {
        const char* claimDate;
        const char* claimTime;
        const char* date;
        const char* time;
        bool open;
        float fill;
        const char* logged;
    } cases[] = {
        {"2026-12-30", "10:00:00", "2026-12-30", "10:15:00", false, 0.75f, "Same Day - configuring now"},
        {"2026-12-30", "10:00:00", "2026-12-30", "11:00:00", true, 1.f, "Same Day - configuring now"},
        {"2026-12-30", "23:50:00", "2026-12-31", "00:10:00", true, 1.f, "Day has passed"},
        {"2026-12-31", "23:50:00", "2027-01-01", "00:10:00", true, 1.f, "Day has passed"},
        {"2026-12-30", "10:00:00", "2026-12-29", "12:00:00", false, 1.f, "error with date"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " " + c.time);
        // Every case starts without a stored claim, so the score is 100 after the first claim and
        // 200 only if the second run pays again. Removing a file that isn't there yet is no error.
        std::filesystem::remove(dir_.path() / "progress.db");
        Claim(Launch(c.claimDate, c.claimTime));
        TestGame& t = Launch(c.date, c.time);
        ASSERT_TRUE(RunUntil(t, [&] { return t.Logged(c.logged); }));
        t.Frames(1);
        EXPECT_EQ(t.Interactable(kButton), c.open);
        // A locked button has two labels: a running wait has a fill below 1, while a date before
        // the claim leaves the bar full and the label on the check.
        EXPECT_EQ(t.Text(kLabel), c.open ? "Daily Reward" : c.fill < 1 ? "NOT READY" : "Checking the time");
        EXPECT_NEAR(t.Fill(kProgress), c.fill, 0.01);
        t.Press(kButton);
        RunFor(t, 0.2);
        EXPECT_EQ(t.Key("Score"), c.open ? 200 : 100);
    }
}

TEST_F(DailyRewardRuns, TheDrainOnlyShowsTheWaitAndTheButtonOpensThroughATimeCheck) {
    TestGame& t = Launch("2026-12-30", "10:00:00");
    t.SetField(kPanel, "DailyReward.hours", 0);
    // With hours at 0 this makes the wait 10 seconds, so the bar is half empty after 5.
    t.SetField(kPanel, "DailyReward.seconds", 10);
    Claim(t);
    EXPECT_NEAR(t.Fill(kProgress), 1, 0.01);
    t.Wait(5);
    EXPECT_NEAR(t.Fill(kProgress), 0.5, 0.02);
    t.Wait(5.1);
    EXPECT_TRUE(t.Logged("==> Validating time to make sure no speed hack!"));
    // The service still says 10:00:00: the wait starts over.
    ASSERT_TRUE(RunUntil(t, [&] { return t.Text(kLabel) == "NOT READY"; }));
    EXPECT_FALSE(t.Interactable(kButton));
    server_.Control("clock=10:00:11");
    // The restarted wait must run out before the date is asked for again; the server is then 11 s
    // past the claim, more than the 10 needed.
    t.Wait(10.1);
    ASSERT_TRUE(RunUntil(t, [&] { return t.Interactable(kButton); }));
    EXPECT_EQ(t.Text(kLabel), "Daily Reward");
}

TEST_F(DailyRewardRuns, EveryDateFaultLogsItsErrorAndLeavesTheButtonLockedPayingNothing) {
    // The answers pin the form 2026-12-30/10:00:00. Among the refused ones are a space as
    // separator, a third field, a day February doesn't have, hour 24, a five-digit year, a
    // one-digit month, a plus sign (%2B) and a second line (%0A).
    const char* faults[] = {
        "date=down", "date=404", "date=baddate", "date=slow&slow=3",
        "answer=2026-12-30%2010:00:00", "answer=2026-12-30/10:00:00/1", "answer=2026-02-30/10:00:00",
        "answer=2026-12-30/24:00:00", "answer=99999-12-30/10:00:00", "answer=2026-1-30/10:00:00",
        "answer=%2B026-12-30/10:00:00", "answer=2026-12-30/10:00:00%0Aextra", "answer=",
    };
    for (const char* fault : faults) {
        SCOPED_TRACE(fault);
        std::filesystem::remove(dir_.path() / "progress.db");
        TestGame& t = Launch("2026-12-30", "10:00:00");
        // The fault can be set after the launch because a first launch doesn't ask for the date;
        // the press makes the first request.
        server_.Control(std::string("reset=1&") + fault);
        t.Press(kButton);
        ASSERT_TRUE(RunUntil(t, [&] { return t.Logged("ERROR: date service: "); }));
        RunFor(t, 0.2);
        // The 100 coins come from the press itself and don't depend on the answer. The fault only
        // keeps the claim from getting a time, and the direct call further down adds nothing.
        EXPECT_EQ(t.Key("Score"), 100);
        EXPECT_EQ(t.Keys("_timer"), "Standby");
        EXPECT_EQ(t.Text(kLabel), "Checking the time");
        EXPECT_FALSE(t.Interactable(kButton));
        t.Call(kPanel, "DailyReward.rewardClicked");
        EXPECT_EQ(t.Key("Score"), 100);
        // The next start checks again, and a good answer puts the claim on the clock.
        server_.Control("reset=1");
        TestGame& again = Launch("2026-12-30", "10:30:00");
        Checked(again);
        // The wait counts from the first good answer, 10:30:00, not from the press made while the
        // server's clock was set to 10:00:00.
        EXPECT_EQ(again.Keys("_timer"), "10:30:00");
        EXPECT_EQ(again.Text(kLabel), "NOT READY");
    }
}

}  // namespace
}  // namespace ms
