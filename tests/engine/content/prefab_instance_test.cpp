// Objects that are instances of a prefab: the prefab's tree is copied in place,
// references inside it lead into the copy, and the instance's own values win.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/content.hpp"
#include "engine/core/game.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/content/content_fixture.hpp"

namespace ms::content_test {
namespace {

// Guard.json: root "Guard" with a probe pointing at its own child, and a button on the child.
constexpr const char* kGuard = R"({"root": {"name": "Guard", "tag": "Enemy", "position": [0, 0, 5], "components": [
    {"class": "ContentProbe", "fields": {"count": 1, "title": "guard", "target": "/Guard/Head", "waypoints": ["/Guard", "/Guard/Head"]}}],
  "children": [{"name": "Head", "components": [
    {"class": "Button", "fields": {"onClick": [{"target": "/Guard", "call": "ContentProbe.Hit", "arg": 3}]}}]}]}})";
// Squad.json: a prefab made of two guard instances.
constexpr const char* kSquad = R"({"root": {"name": "Squad", "children": [
    {"name": "A", "prefab": "Guard"}, {"name": "B", "prefab": "Guard", "active": false}]}})";

// Gives each test a content folder of its own with three prefabs, and a game that reads from it.
// Tests pass scene JSON straight to Build, so only the prefabs come from files, and then look the
// objects up by path.
class PrefabInstances : public ::testing::Test {
protected:
    void SetUp() override {
        content_.Write("prefabs/Guard.json", kGuard);
        content_.Write("prefabs/Squad.json", kSquad);
        // Loop holds an instance of itself as a child, so copying it in place without a check
        // would never end.
        content_.Write("prefabs/Loop.json", R"({"root": {"name": "Loop", "children": [{"name": "Again", "prefab": "Loop"}]}})");
        InstallContent(game_, content_.dir());
    }
    // Builds the scene into the fixture's game and returns whether it worked. The error is cleared
    // first, so that after a refusal error_ holds the message of this call and not of an earlier
    // one.
    bool Build(const std::string& json) {
        error_.clear();
        return BuildSceneFromJson(game_, json, "test.json", error_);
    }
    // Members are destroyed in reverse order, so the game goes before the content folder object it
    // was set up from.
    TempContent content_;
    Game game_;
    std::string error_;
};

TEST_F(PrefabInstances, CopiesTheTreeWithReferencesIntoTheCopyAndTheInstanceValuesOnTop) {
    // G1 takes the prefab as it is. G2 replaces the tag, the position and one field, and adds a
    // component and a child. Watcher is no instance: its path leads from the scene into G2's copy.
    ASSERT_TRUE(Build(R"({"objects": [
        {"name": "Level", "children": [
          {"name": "G1", "prefab": "Guard"},
          {"name": "G2", "prefab": "Guard", "tag": "Boss", "position": [1, 2, 3],
           "components": [{"class": "ContentProbe", "fields": {"count": 7}}, {"class": "Text", "fields": {"text": "boss"}}],
           "children": [{"name": "Hat"}]}]},
        {"name": "Watcher", "components": [{"class": "ContentProbe", "fields": {"target": "/Level/G2/Head"}}]}]})"))
        << error_;
    GameObject* g1 = game_.Find("/Level/G1");
    GameObject* g2 = game_.Find("/Level/G2");
    ASSERT_TRUE(g1 && g2);
    auto* p1 = g1->GetComponent<ContentProbe>();
    auto* p2 = g2->GetComponent<ContentProbe>();
    EXPECT_EQ(g1->tag, "Enemy");
    EXPECT_EQ(g1->transform().localPosition, Vec3(0, 0, 5));
    EXPECT_EQ(p1->count, 1);
    // The prefab file says "/Guard/Head", but the copy is named G1 and sits under Level, so the
    // reference must be resolved from the copy's root and not by the path as written.
    EXPECT_EQ(p1->target.get(), game_.Find("/Level/G1/Head"));
    ASSERT_EQ(p1->waypoints.size(), 2u);
    EXPECT_EQ(p1->waypoints[0].get(), g1);

    EXPECT_EQ(g2->tag, "Boss");
    EXPECT_EQ(g2->transform().localPosition, Vec3(1, 2, 3));
    EXPECT_EQ(p2->count, 7);            // overridden
    EXPECT_EQ(p2->title, "guard");      // kept from the prefab
    // Overriding count leaves the other fields of the same component alone, and target still leads
    // into G2's own copy, not G1's.
    EXPECT_EQ(p2->target.get(), game_.Find("/Level/G2/Head"));
    EXPECT_EQ(g2->GetComponents<ContentProbe>().size(), 1u);  // merged, not added
    ASSERT_NE(g2->GetComponent<Text>(), nullptr);              // added
    // The prefab's children come first, then the instance's own.
    ASSERT_EQ(g2->transform().childCount(), 2);
    EXPECT_EQ(g2->transform().GetChild(0)->gameObject().name, "Head");
    EXPECT_EQ(g2->transform().GetChild(1)->gameObject().name, "Hat");
    EXPECT_EQ(game_.Find("Watcher")->GetComponent<ContentProbe>()->target.get(), game_.Find("/Level/G2/Head"));

    // The copied click binding targets the copy's own root.
    game_.Find("/Level/G2/Head")->GetComponent<Button>()->Click();
    // The 3 is the argument stored in the prefab's click binding. G1's count stays at 0, which
    // shows that the two copies do not share a binding target.
    EXPECT_EQ(p2->hits, 3);
    EXPECT_EQ(p1->hits, 0);
}

TEST_F(PrefabInstances, PrefabsMayHoldInstancesAndTheInstanceFlagsWin) {
    // Two levels are expanded here: S is a copy of Squad, whose children A and B are themselves
    // copies of Guard, so each Head ends up three names deep.
    ASSERT_TRUE(Build(R"({"objects": [{"name": "S", "prefab": "Squad"}]})")) << error_;
    // FindAny also finds inactive objects, while Find passes them over; the checks on B below rely
    // on the difference.
    EXPECT_TRUE(game_.FindAny("/S/A/Head"));
    EXPECT_TRUE(game_.Find("/S/A"));
    EXPECT_FALSE(game_.Find("/S/B"));  // inactive instance
    ASSERT_TRUE(game_.FindAny("/S/B"));
    // Being inactive does not keep B from getting its references, which lead to its own Head and
    // not to A's.
    EXPECT_EQ(game_.FindAny("/S/B")->GetComponent<ContentProbe>()->target.get(), game_.FindAny("/S/B/Head"));
}

TEST_F(PrefabInstances, MissingOrSelfContainingPrefabsStopTheLoad) {
    EXPECT_FALSE(Build(R"({"objects": [{"name": "X", "prefab": "Nope"}]})"));
    // The message opens with the path of the object that asked for the prefab, so the faulty entry
    // can be found in the scene.
    EXPECT_NE(error_.find("/X: prefab: no prefab file"), std::string::npos) << error_;
    EXPECT_FALSE(Build(R"({"objects": [{"name": "X", "prefab": "Loop"}]})"));
    EXPECT_NE(error_.find("contains itself"), std::string::npos) << error_;
    EXPECT_FALSE(Build(R"({"objects": [{"name": "X", "prefab": 3}]})"));
    EXPECT_NE(error_.find("prefab: expected a prefab name"), std::string::npos) << error_;
    // None of the three refused loads may leave an object behind, not even the X that was named
    // before its prefab failed.
    EXPECT_EQ(game_.objectCount(), 0u);
}

}  // namespace
}  // namespace ms::content_test
