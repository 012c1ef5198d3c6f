// Every scene and prefab the game ships loads without a single log line, and
// the demo scene works as a player would use it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/content.hpp"
#include "game/frontend/DemoCounter.hpp"
#include "engine/core/game.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/content/content_fixture.hpp"

namespace ms::content_test {
namespace {

// Lists the .json files directly in the folder by name without extension, which is the form
// LoadScene and LoadPrefab take. Directory order is unspecified, so sorting keeps the run order
// the same everywhere.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// ADD_FAILURE does not stop the test, so one run reports every line.
void ExpectNoLogLines(Game& game) {
    for (const Log::Line& line : game.log().Lines()) ADD_FAILURE() << line.text;
}

TEST(ContentShipped, EverySceneLoads) {
    const auto scenes = NamesIn(DefaultContentDir() / "scenes");
    // Without this, an empty folder would let the loop below pass without checking anything.
    ASSERT_FALSE(scenes.empty());
    for (const std::string& name : scenes) {
        SCOPED_TRACE(name);
        // A new game for each scene keeps the log to that scene's own lines.
        Game game;
        InstallContent(game, DefaultContentDir());
        game.LoadScene(name);
        game.Frame(kFrame);
        EXPECT_EQ(game.sceneName(), name);
        EXPECT_FALSE(game.roots().empty());
        ExpectNoLogLines(game);
    }
}

TEST(ContentShipped, EveryPrefabLoads) {
    const auto prefabs = NamesIn(DefaultContentDir() / "prefabs");
    ASSERT_FALSE(prefabs.empty());
    for (const std::string& name : prefabs) {
        SCOPED_TRACE(name);
        Game game;
        InstallContent(game, DefaultContentDir());
        GameObject* prefab = LoadPrefab(game, name);
        ASSERT_NE(prefab, nullptr);
        EXPECT_TRUE(prefab->IsAsset());
        // The loaded prefab is only an asset; a copy in the scene is what takes part in the frame,
        // so faults that show up there get logged too.
        game.Instantiate(*prefab);
        game.Frame(kFrame);
        ExpectNoLogLines(game);
    }
}

TEST(ContentShipped, TheDemoCountsPressesOfItsButtons) {
    Game game;
    InstallContent(game, DefaultContentDir());
    game.LoadScene("Demo");
    game.Frame(kFrame);
    ASSERT_EQ(game.sceneName(), "Demo");
    EXPECT_EQ(game.FindWithTag("Player"), game.Find("Player"));
    EXPECT_EQ(game.Find("/Canvas/Title")->GetComponent<Text>()->text, "mechshift");
    Button* play = game.Find("/Canvas/PlayButton")->GetComponent<Button>();
    Button* reset = game.Find("/Canvas/ResetButton")->GetComponent<Button>();
    const Text* counter = game.Find("/Canvas/Counter")->GetComponent<Text>();
    ASSERT_TRUE(play && reset && counter);

    struct Step {
        Button* press;
        const char* shown;
    };
    // The last step shows that counting goes on from zero after a reset and not from the earlier
    // 2.
    for (const Step& step : {Step{play, "1"}, Step{play, "2"}, Step{reset, "0"}, Step{play, "1"}}) {
        ASSERT_TRUE(step.press->Press());
        game.Frame(kFrame);
        EXPECT_EQ(counter->text, step.shown);
    }
    // The component's own number must agree with the "1" last shown on screen.
    EXPECT_EQ(game.FindObjectOfType<DemoCounter>()->count, 1);
    ExpectNoLogLines(game);
}

}  // namespace
}  // namespace ms::content_test
