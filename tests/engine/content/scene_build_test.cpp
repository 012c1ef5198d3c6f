// A scene file builds into exactly the objects, components, fields and
// references it describes, and hooks run only once everything is set.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/content/content.hpp"
#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/content/content_fixture.hpp"

namespace ms::content_test {
namespace {

// "/Game" refers forward to objects further down the file; "/Level/Enemy" is
// there twice, and the first one is meant.
constexpr const char* kScene = R"({"objects": [
  {"name": "Game", "components": [{"class": "ContentProbe", "fields": {
      "count": 7, "speed": 2.5, "armed": true, "title": "Wave one", "offset": [1, -2, 0.5], "mood": 2,
      "waves": [3, 5, 8], "names": ["Ace", "Bolt"],
      "target": "/Level/Enemy", "label": "/Canvas/Title", "partner": "/Level/Enemy",
      "waypoints": ["/Level/A", "/Level/Enemy"], "spawn": "prefab:Crate"}}]},
  {"name": "Level", "static": true, "children": [
      {"name": "A", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
      {"name": "Enemy", "tag": "Enemy", "components": [
          {"class": "ContentProbeChild", "fields": {"count": 3, "extra": 9, "target": null}}]},
      {"name": "Sleeper", "active": false, "components": [{"class": "ContentProbe", "fields": {"target": "/Game"}}]},
      {"name": "Enemy", "components": [{"class": "ContentProbe", "fields": {"count": 99}}]}]},
  {"name": "Canvas", "children": [
      {"name": "Title", "components": [
          {"class": "Text", "fields": {"text": "mechshift", "fontSize": 48, "color": [1, 0.5, 0]}},
          {"class": "ContentProbe", "enabled": false}]}]}
]})";

// The root is called "Box" while the file is Crate.json, so a test can tell the two names apart:
// "prefab:Crate" looks up the file's name, and the object it yields carries the root's name.
constexpr const char* kCrate = R"({"root": {"name": "Box", "children": [{"name": "Lid"}]}})";

class ContentSceneBuild : public ::testing::Test {
protected:
    // The prefab is written before the scene is built because the "spawn" field in kScene refers
    // to it. A failed ASSERT here also keeps the test body from running, so the tests may take a
    // complete scene for granted.
    void SetUp() override {
        content_.Write("prefabs/Crate.json", kCrate);
        InstallContent(game_, content_.dir());
        std::string error;
        // The tests of this fixture run no frame, so the hooks they observe ran during this call.
        ASSERT_TRUE(BuildSceneFromJson(game_, kScene, "level.json", error)) << error;
    }
    // Looks objects up with FindAny because Find does not return inactive ones, and
    // "/Level/Sleeper" is inactive. The path must name an existing object, since the result is a
    // reference. EXPECT is used because ASSERT only compiles in functions returning void.
    GameObject& At(const char* path) {
        GameObject* o = game_.FindAny(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }

    // Members are destroyed in reverse order, so the game goes first and the content folder object
    // outlives it.
    TempContent content_;
    Game game_;
};

// Reads each value back through the registry instead of the C++ members: class by name, component
// on the object, field by name, then the value as JSON text.
TEST_F(ContentSceneBuild, FieldsReadBackAsWritten) {
    struct Case {
        const char* object;
        const char* className;
        const char* field;
        const char* json;
    };
    // The expected text is compact JSON, so "[1, -2, 0.5]" in the scene reads back as
    // "[1,-2,0.5]". References read back as the path they were written with, and an explicit null
    // stays null.
    const std::vector<Case> cases = {
        {"/Game", "ContentProbe", "count", "7"},
        {"/Game", "ContentProbe", "speed", "2.5"},
        {"/Game", "ContentProbe", "armed", "true"},
        {"/Game", "ContentProbe", "title", R"("Wave one")"},
        {"/Game", "ContentProbe", "offset", "[1,-2,0.5]"},
        {"/Game", "ContentProbe", "mood", "2"},
        {"/Game", "ContentProbe", "waves", "[3,5,8]"},
        {"/Game", "ContentProbe", "names", R"(["Ace","Bolt"])"},
        {"/Game", "ContentProbe", "target", R"("/Level/Enemy")"},
        {"/Game", "ContentProbe", "label", R"("/Canvas/Title")"},
        {"/Game", "ContentProbe", "partner", R"("/Level/Enemy")"},
        {"/Game", "ContentProbe", "waypoints", R"(["/Level/A","/Level/Enemy"])"},
        {"/Game", "ContentProbe", "spawn", R"("prefab:Crate")"},
        {"/Level/Enemy", "ContentProbeChild", "count", "3"},
        {"/Level/Enemy", "ContentProbeChild", "extra", "9"},
        {"/Level/Enemy", "ContentProbeChild", "target", "null"},
        {"/Level/Sleeper", "ContentProbe", "target", R"("/Game")"},
        {"/Canvas/Title", "Text", "text", R"("mechshift")"},
        {"/Canvas/Title", "Text", "fontSize", "48"},
        {"/Canvas/Title", "Text", "color", "[1,0.5,0]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.object) + " " + c.className + "." + c.field);
        const ClassInfo* cls = Registry::Instance().FindClass(c.className);
        ASSERT_NE(cls, nullptr);
        Component* component = cls->FindOn(At(c.object));
        ASSERT_NE(component, nullptr);
        // Going back from the component must give the same ClassInfo, pointer for pointer, so a
        // component registered under another class fails here.
        EXPECT_EQ(Registry::Instance().ClassOf(*component), cls);
        const FieldInfo* field = cls->FindField(c.field);
        ASSERT_NE(field, nullptr);
        // The comparison is on text, so the number format counts too: an integer must print as 7
        // and not as 7.0.
        EXPECT_EQ(field->get(*component).ToJson(), c.json);
    }
}

// Compares addresses, not values, so a reference bound to an equal-looking copy or to the second
// "/Level/Enemy" would fail.
TEST_F(ContentSceneBuild, ReferencesPointAtTheFirstMatchingObjectAndComponent) {
    auto& probe = *At("/Game").GetComponent<ContentProbe>();
    GameObject& enemy = At("/Level/Enemy");
    auto* enemyProbe = enemy.GetComponent<ContentProbeChild>();
    ASSERT_NE(enemyProbe, nullptr);
    EXPECT_EQ(enemyProbe->count, 3);  // the first of the two Enemy objects
    EXPECT_EQ(probe.target.get(), &enemy);
    // The same path "/Level/Enemy" gave an object for target and gives a component here: the kind
    // of field decides what the path resolves to.
    EXPECT_EQ(probe.partner.get(), enemyProbe);
    EXPECT_EQ(probe.label.get(), At("/Canvas/Title").GetComponent<Text>());
    ASSERT_EQ(probe.waypoints.size(), 2u);
    EXPECT_EQ(probe.waypoints[0].get(), &At("/Level/A"));
    EXPECT_EQ(probe.waypoints[1].get(), &enemy);
    ASSERT_TRUE(probe.spawn);
    EXPECT_TRUE(probe.spawn->IsAsset());
    // Loading the prefab by name returns the very object the field holds, so both share one asset
    // within a game.
    EXPECT_EQ(probe.spawn.get(), LoadPrefab(game_, "Crate"));
    EXPECT_EQ(probe.spawn->name, "Box");
}

TEST_F(ContentSceneBuild, ObjectsCarryTheirTransformsTagsAndFlags) {
    Transform& a = At("/Level/A").transform();
    EXPECT_EQ(a.localPosition, Vec3(1, 2, 3));
    const Vec3 forward = a.localRotation * Vec3::Forward();  // a quarter turn about y: forward becomes right
    // The rotated vector comes out of floating-point maths, hence the tolerance, while position
    // and scale are small whole numbers that can be compared exactly.
    EXPECT_NEAR(forward.x, 1, 1e-5);
    EXPECT_NEAR(forward.y, 0, 1e-5);
    EXPECT_NEAR(forward.z, 0, 1e-5);
    EXPECT_EQ(a.localScale, Vec3(2, 2, 2));
    // "/Game" gives no scale, static flag or tag in the scene, so it shows the defaults: scale one
    // here, not static and "Untagged" below.
    EXPECT_EQ(At("/Game").transform().localScale, Vec3::One());
    EXPECT_TRUE(At("/Level").isStatic);
    EXPECT_FALSE(At("/Game").isStatic);
    EXPECT_EQ(At("/Level/Enemy").tag, "Enemy");
    EXPECT_EQ(At("/Game").tag, "Untagged");
    // Only the first Enemy object has the tag; the second shares its name alone.
    EXPECT_EQ(game_.FindWithTag("Enemy"), &At("/Level/Enemy"));

    GameObject& sleeper = At("/Level/Sleeper");
    EXPECT_FALSE(sleeper.activeSelf());
    // The object exists, as At has just found it, but Find passes over inactive objects.
    EXPECT_EQ(game_.Find("/Level/Sleeper"), nullptr);
    EXPECT_EQ(sleeper.GetComponent<ContentProbe>()->awakeCalls, 0);
    // Fields and references are set on an inactive object as well, even though its Awake has not
    // run.
    EXPECT_EQ(sleeper.GetComponent<ContentProbe>()->target.get(), &At("/Game"));

    // The object itself is active here, so the false results below come from the component's own
    // "enabled": false.
    auto* disabled = At("/Canvas/Title").GetComponent<ContentProbe>();
    ASSERT_NE(disabled, nullptr);
    EXPECT_FALSE(disabled->enabled());
    EXPECT_FALSE(disabled->isActiveAndEnabled());
}

TEST_F(ContentSceneBuild, AwakeSeesEveryFieldAlreadySet) {
    auto& probe = *At("/Game").GetComponent<ContentProbe>();
    EXPECT_EQ(probe.awakeCalls, 1);
    EXPECT_TRUE(probe.targetSetInAwake);
    EXPECT_TRUE(probe.labelSetInAwake);
    // The value 3 needs two things to be done before Awake: the reference bound, and the partner's
    // own count filled in.
    EXPECT_EQ(probe.partnerCountInAwake, 3);  // the partner comes later in the file
    EXPECT_TRUE(probe.isActiveAndEnabled());
}

// The same scene loaded again in a run (a retry) is built afresh from its
// file: new objects with the file's values and their own Awake, whatever the
// last build went through, and a file that changed in between is read again.
TEST(ContentSceneReload, EachLoadBuildsWhatTheFileSaysNow) {
    // The argument is pasted into the JSON as it stands, so arena("5") writes the number 5, while
    // an argument with quotes in it writes a text that an integer field must refuse.
    auto arena = [](const std::string& count) {
        return R"({"objects": [{"name": "Arena", "components": [{"class": "ContentProbe", "fields": {"count": )" +
               count + "}}]}]}";
    };
    struct Load {
        const char* what;
        std::string text;  // written before the load; empty keeps the file as it is
        int count;         // what the built probe holds
        bool fails;
    };
    // Order matters, as each row starts from what the one before left behind. "back" returns to
    // the text of "first", so a result remembered from an earlier, different file would show.
    const std::vector<Load> loads = {
        {"first", arena("4"), 4, false},
        {"again", "", 4, false},
        {"changed", arena("5"), 5, false},
        {"broken", arena(R"("5")"), 5, true},
        {"mended", arena("6"), 6, false},
        {"back", arena("4"), 4, false},
    };
    TempContent content;
    Game game;
    game.log().SetEcho(false);
    InstallContent(game, content.dir());
    // Becomes empty once its object is destroyed, which is how the loop tells that a load removed
    // the previous object.
    Ref<GameObject> last;
    int loadsDone = 0;
    for (const Load& load : loads) {
        SCOPED_TRACE(load.what);
        if (!load.text.empty()) content.Write("scenes/Arena.json", load.text);
        const std::size_t linesBefore = game.log().Lines().size();
        game.LoadScene("Arena");
        game.Frame(kFrame);
        // Counts successful loads only, so over the six rows it goes 1, 2, 3, 3, 4, 5.
        if (!load.fails) ++loadsDone;
        EXPECT_EQ(game.sceneLoadCount(), loadsDone);
        // The message must appear exactly when the row is meant to fail. The log is never cleared,
        // so on "mended" the last line is still the one from "broken"; comparing the line count
        // keeps it from counting again.
        EXPECT_EQ(game.log().Lines().size() > linesBefore && game.log().Lines().back().text.find(
                      "ContentProbe.count: expected an integer, got text") != std::string::npos,
                  load.fails);
        GameObject* built = game.Find("/Arena");
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(game.objectCount(), 1u);
        auto& probe = *built->GetComponent<ContentProbe>();
        if (load.fails) {
            EXPECT_EQ(built, last.get());  // the scene stays
            // The -1 was written at the end of the "changed" row, so seeing it here shows that the
            // failed load left the running object untouched.
            EXPECT_EQ(probe.count, -1);
            continue;
        }
        EXPECT_FALSE(last);  // the one before went with the load
        EXPECT_EQ(probe.awakeCalls, 1);
        EXPECT_EQ(probe.count, load.count);
        probe.count = -1;  // what a run does to its objects is no part of the next load
        // A failed row skips this, so after "broken" it still refers to the object of "changed",
        // which "mended" then has to replace.
        last = Ref<GameObject>(built);
    }
}

}  // namespace
}  // namespace ms::content_test
