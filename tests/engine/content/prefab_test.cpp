// Prefab templates: loaded once per game, outside the scene; copies re-point
// the references that lead inside the template and keep the others.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/content.hpp"
#include "engine/content/field_codec.hpp"
#include "engine/core/game.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/content/content_fixture.hpp"

namespace ms::content_test {
namespace {

// The file is Crate.json, its root is named Box. Crate and Bolt name each other.
constexpr const char* kCrate = R"({"root": {"name": "Box", "tag": "Crate", "components": [
    {"class": "ContentProbe", "fields": {"target": "/Box/Lid", "label": "/Box/Lid", "partner": "/Box",
                                          "waypoints": ["/Box", "/Box/Lid"], "spawn": "prefab:Bolt"}},
    {"class": "Button", "fields": {"onClick": [{"target": "/Box", "call": "ContentProbe.Hit", "arg": 2}]}}],
  "children": [{"name": "Lid", "position": [0, 1, 0], "components": [{"class": "Text", "fields": {"text": "open"}}]}]}})";
// Crate's spawn field names Bolt and this one names Crate, so loading either has to cope with a
// circle and still end with both references set.
constexpr const char* kBolt = R"({"root": {"name": "Bolt", "components": [
    {"class": "ContentProbe", "fields": {"spawn": "prefab:Crate"}}]}})";

// Sets up a content folder with two sound prefabs, one that cannot be parsed and an empty scene,
// and installs it in a game. Nothing is loaded here: each test calls LoadPrefab itself, so it
// decides which template comes first.
class ContentPrefabs : public ::testing::Test {
protected:
    void SetUp() override {
        content_.Write("prefabs/Crate.json", kCrate);
        content_.Write("prefabs/Bolt.json", kBolt);
        content_.Write("prefabs/Torn.json", R"({"root": {"name": "Torn",)");
        content_.Write("scenes/Empty.json", R"({"objects": []})");
        InstallContent(game_, content_.dir());
    }
    TempContent content_;
    Game game_;
};

TEST_F(ContentPrefabs, CopiesPointInsideThemselvesAndKeepOutsideReferences) {
    GameObject* crate = LoadPrefab(game_, "Crate");
    ASSERT_NE(crate, nullptr);
    GameObject& arena = game_.CreateObject("Arena");
    auto& original = *crate->GetComponent<ContentProbe>();
    // The file gives two waypoints, and this third one exists only in the template in memory.
    // Finding three in the copy shows that Instantiate copies the template's current state and
    // does not read the file again.
    original.waypoints.push_back(&arena);  // a reference out of the template, set by code
    EXPECT_EQ(original.awakeCalls, 0);      // templates never wake

    GameObject& copy = game_.Instantiate(*crate);
    Transform* lid = copy.transform().Find("Lid");
    ASSERT_NE(lid, nullptr);
    auto& probe = *copy.GetComponent<ContentProbe>();
    EXPECT_EQ(probe.target.get(), &lid->gameObject());
    // label and target have the same path in the file, "/Box/Lid", yet target holds the object and
    // label its Text component. In the same way partner's "/Box" gives the probe on the root.
    EXPECT_EQ(probe.label.get(), lid->gameObject().GetComponent<Text>());
    EXPECT_EQ(probe.partner.get(), &probe);
    ASSERT_EQ(probe.waypoints.size(), 3u);
    EXPECT_EQ(probe.waypoints[0].get(), &copy);
    EXPECT_EQ(probe.waypoints[1].get(), &lid->gameObject());
    EXPECT_EQ(probe.waypoints[2].get(), &arena);
    // Bolt is a template of its own, outside Crate's tree, so the copy keeps pointing at the
    // shared template and gets no copy of it.
    EXPECT_EQ(probe.spawn.get(), LoadPrefab(game_, "Bolt"));
    EXPECT_EQ(copy.GetComponent<Button>()->onClick.at(0).target.get(), &copy);
    EXPECT_EQ(probe.awakeCalls, 1);
    // References have to be in place before Awake runs, since a behaviour may use them there.
    EXPECT_TRUE(probe.targetSetInAwake);

    // Instantiating must not change the template: its target is still its own Lid.
    EXPECT_EQ(original.target.get(), &crate->transform().Find("Lid")->gameObject());
    EXPECT_EQ(copy.tag, "Crate");
    EXPECT_EQ(lid->localPosition, Vec3(0, 1, 0));

    // The copy's button runs on the copy.
    ASSERT_TRUE(copy.GetComponent<Button>()->Press());
    game_.Frame(kFrame);
    // The 2 is the argument in the file's click binding. It must arrive at the copy's probe, and
    // the template's count stays at 0.
    EXPECT_EQ(probe.hits, 2);
    EXPECT_EQ(original.hits, 0);
}

TEST_F(ContentPrefabs, TemplatesLoadOnceAndSurviveSceneLoads) {
    GameObject* crate = LoadPrefab(game_, "Crate");
    GameObject* bolt = LoadPrefab(game_, "Bolt");
    ASSERT_NE(crate, nullptr);
    ASSERT_NE(bolt, nullptr);
    // The second call returns the same pointer, so a template can be compared by address, as the
    // checks on the circle of Crate and Bolt do next.
    EXPECT_EQ(LoadPrefab(game_, "Crate"), crate);
    EXPECT_EQ(crate->GetComponent<ContentProbe>()->spawn.get(), bolt);
    EXPECT_EQ(bolt->GetComponent<ContentProbe>()->spawn.get(), crate);
    EXPECT_TRUE(crate->IsAsset());
    // The root is looked up as Box, the name it has inside the file; Crate is only the file's name
    // and would prove nothing here.
    EXPECT_EQ(game_.FindAny("Box"), nullptr);  // not in the scene

    // A template and the objects inside it are described by the prefab's name.
    EXPECT_EQ(DescribeObject(crate).ToJson(), R"("prefab:Crate")");
    // Lid's own name is lost in the description, which gives only the prefab that it belongs to.
    EXPECT_EQ(DescribeObject(&crate->transform().Find("Lid")->gameObject()).ToJson(), R"("prefab:Crate")");
    EXPECT_TRUE(DescribeObject(nullptr).IsNull());

    Ref<GameObject> kept(crate);
    game_.LoadScene("Empty");
    game_.Frame(kFrame);
    // The scene must really have changed before the checks below mean anything, so the test stops
    // here if the load has not gone through after the frame.
    ASSERT_EQ(game_.sceneName(), "Empty");
    EXPECT_EQ(kept.get(), crate);
    EXPECT_EQ(LoadPrefab(game_, "Crate"), crate);

    // A second game on the same folder gets a template of its own, which belongs to that game.
    // Templates are kept per game and not for the whole process.
    Game other;
    other.log().SetEcho(false);
    InstallContent(other, content_.dir());
    GameObject* otherCrate = LoadPrefab(other, "Crate");
    ASSERT_NE(otherCrate, nullptr);
    EXPECT_NE(otherCrate, crate);
    EXPECT_EQ(&otherCrate->game(), &other);
}

TEST_F(ContentPrefabs, AMissingOrBrokenPrefabLogsAndGivesNothing) {
    game_.log().SetEcho(false);
    struct Case {
        const char* name;
        std::string logged;
    };
    // The expected messages are put together from the fixture's folder at run time. A missing file
    // and a broken one differ in the log, but the caller gets null for both.
    for (const Case& c : {Case{"Nope", "no prefab file " + (content_.dir() / "prefabs/Nope.json").string()},
                          Case{"Torn", (content_.dir() / "prefabs/Torn.json").string() + ": parse error at line 1"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LoadPrefab(game_, c.name), nullptr);
        EXPECT_TRUE(game_.log().Contains(c.logged));
    }
}

}  // namespace
}  // namespace ms::content_test
