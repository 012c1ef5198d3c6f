// Broken content stops the load with a message naming the file, the object
// and the field, before anything is created.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/content.hpp"
#include "engine/core/game.hpp"
#include "tests/engine/content/content_fixture.hpp"

namespace ms::content_test {
namespace {

// A scene around one object: "/Level/Enemy" carries `components`, and
// "/Level/Hud" carries a Text.
std::string LevelWith(const std::string& components) {
    // The text is spliced in unchanged, so a caller can pass several components separated by
    // commas. The Hud gives cases an object that exists and has a Text but no ContentProbe, which
    // sets "no such object" apart from "no such component".
    return R"({"objects": [{"name": "Level", "children": [
        {"name": "Enemy", "components": [)" + components + R"(]},
        {"name": "Hud", "components": [{"class": "Text"}]}]}]})";
}

// `fields` is the whole JSON object with its braces, such as {"count": 1.5}.
std::string ProbeWith(const std::string& fields) { return LevelWith(R"({"class": "ContentProbe", "fields": )" + fields + "}"); }

// The Enemy has a ContentProbe beside its Button, so a binding aimed at /Level/Enemy has a valid
// target and can fail on its call or argument alone. The binding is the list's first entry, hence
// onClick[0] in the expected messages.
std::string ButtonWith(const std::string& binding) {
    return LevelWith(R"({"class": "ContentProbe"}, {"class": "Button", "fields": {"onClick": [)" + binding + "]}}");
}

TEST(ContentErrors, NameTheFileObjectAndField) {
    struct Case {
        const char* what;
        std::string json;
        std::string fragment;
    };
    // Each entry breaks one rule, and its fragment has to appear somewhere in the error. Fragments
    // starting with "broken.json:" also pin the file and the object path; the shorter ones pin the
    // field and the reason. The numeric cases sit just past a type's range: 9223372036854775808 is
    // 2^63, one more than a signed 64-bit integer holds, and 1e39 is beyond the largest float,
    // about 3.4e38.
    const std::vector<Case> cases = {
        {"bad JSON", "{\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}", "broken.json: parse error at line 3, column"},
        {"top level", R"({"objects": [], "lights": []})", "broken.json: unknown key \"lights\""},
        {"no name", R"({"objects": [{"tag": "Player"}]})", "broken.json: objects[0]: missing \"name\""},
        {"object key", R"({"objects": [{"name": "A", "colour": 3}]})", "broken.json: /A: unknown key \"colour\""},
        {"transform", R"({"objects": [{"name": "A", "position": [1, 2]}]})",
         "broken.json: /A: position: expected three numbers [x, y, z], got list"},
        {"unknown class", LevelWith(R"({"class": "Helth"})"),
         "broken.json: /Level/Enemy: components[0]: unknown class \"Helth\""},
        {"unknown field", ProbeWith(R"({"colour": 1})"), "broken.json: /Level/Enemy: ContentProbe.colour: unknown field"},
        {"wrong type", ProbeWith(R"({"count": "three"})"),
         "broken.json: /Level/Enemy: ContentProbe.count: expected an integer, got text"},
        {"not whole", ProbeWith(R"({"count": 1.5})"), "ContentProbe.count: expected an integer in range, got 1.5"},
        {"past every integer", ProbeWith(R"({"count": 9223372036854775808})"),
         "ContentProbe.count: expected an integer in range"},
        {"past float", ProbeWith(R"({"speed": 1e39})"), "ContentProbe.speed: expected a number in range, got 1e+39"},
        {"transform past float", R"({"objects": [{"name": "A", "scale": [1, -1e39, 1]}]})",
         "broken.json: /A: scale: expected three numbers in range"},
        {"list entry", ProbeWith(R"({"waves": [1, true]})"), "ContentProbe.waves: entry 1: expected an integer, got bool"},
        {"object value", ProbeWith(R"({"title": {"en": "x"}})"), "ContentProbe.title: expected a number, bool, text or list, got object"},
        {"unresolved path", ProbeWith(R"({"target": "/Level/Boss"})"),
         "broken.json: /Level/Enemy: ContentProbe.target: no object at /Level/Boss in this file"},
        {"relative path", ProbeWith(R"({"target": "Hud"})"), "ContentProbe.target: expected an object path"},
        {"missing component", ProbeWith(R"({"label": "/Level/Enemy"})"), "ContentProbe.label: object /Level/Enemy has no Text"},
        {"component list entry", ProbeWith(R"({"waypoints": ["/Level/Hud", "/Level/Nowhere"]})"),
         "ContentProbe.waypoints: entry 1: no object at /Level/Nowhere"},
        {"missing prefab", ProbeWith(R"({"spawn": "prefab:Nope"})"), "ContentProbe.spawn: no prefab file "},
        {"broken prefab", ProbeWith(R"({"spawn": "prefab:Broken"})"), "prefabs/Broken.json: /Shell: ContentProbe.cuont: unknown field"},
        {"click target", ButtonWith(R"({"target": "/Level/Ghost", "call": "ContentProbe.Ping"})"),
         "/Level/Enemy: Button.onClick[0]: target: no object at /Level/Ghost"},
        {"click class", ButtonWith(R"({"target": "/Level/Enemy", "call": "Probe.Ping"})"),
         "Button.onClick[0]: call: unknown class \"Probe\""},
        {"click class absent", ButtonWith(R"({"target": "/Level/Hud", "call": "ContentProbe.Ping"})"),
         "Button.onClick[0]: target: object /Level/Hud has no ContentProbe"},
        {"click operation", ButtonWith(R"({"target": "/Level/Enemy", "call": "ContentProbe.Pong"})"),
         "Button.onClick[0]: call: no operation ContentProbe.Pong"},
        {"click argument type", ButtonWith(R"({"target": "/Level/Enemy", "call": "ContentProbe.Hit", "arg": "two"})"),
         "Button.onClick[0]: arg: expected an integer, got text"},
        {"click argument missing", ButtonWith(R"({"target": "/Level/Enemy", "call": "ContentProbe.Say"})"),
         "Button.onClick[0]: arg: ContentProbe.Say needs an argument (text)"},
        {"click argument unwanted", ButtonWith(R"({"target": "/Level/Enemy", "call": "ContentProbe.Ping", "arg": 1})"),
         "Button.onClick[0]: arg: ContentProbe.Ping takes no argument, got 1"},
        {"click key", ButtonWith(R"({"target": "/Level/Enemy", "call": "ContentProbe.Ping", "args": 1})"),
         "Button.onClick[0]: unknown key \"args\""},
    };
    TempContent content;
    // The "broken prefab" case refers to this file. Its mistake is the misspelled field "cuont",
    // and the error must name the prefab file and the path /Shell inside it, not just the scene
    // that uses it. No file is written for "Nope", which makes that the missing one.
    content.Write("prefabs/Broken.json", R"({"root": {"name": "Shell", "components": [
        {"class": "ContentProbe", "fields": {"cuont": 1}}]}})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // "broken.json" is just the label that errors carry; the scene is passed as text. The
        // helper makes a new Game for each case, so its check for zero objects isn't affected by
        // earlier ones.
        ExpectSceneRefused(content, c.json, "broken.json", c.fragment);
    }
}

TEST(ContentErrors, AFailedSceneLoadKeepsTheCurrentScene) {
    TempContent content;
    content.Write("scenes/Good.json", R"({"objects": [{"name": "Arena", "components": [{"class": "ContentProbe", "fields": {"count": 4}}]}]})");
    // Same as Good except that the count is text, so the load fails on a field after the file has
    // been found and parsed.
    content.Write("scenes/Broken.json", R"({"objects": [{"name": "Arena", "components": [{"class": "ContentProbe", "fields": {"count": "4"}}]}]})");
    Game game;
    StartOnScene(game, content, "Good");
    ASSERT_EQ(game.sceneName(), "Good");
    // The pointer is kept because Broken also has an /Arena: finding the path again wouldn't show
    // whether the object had been replaced, but comparing addresses does.
    GameObject* arena = game.Find("/Arena");
    ASSERT_NE(arena, nullptr);
    // Taken before the failing loads, so objects left over from a half-built scene would show as a
    // higher count.
    const std::size_t objects = game.objectCount();

    struct Case {
        const char* scene;
        std::string logged;
    };
    // One load fails on its content and the other on a missing file. Both run in the same game, so
    // the second also shows that a failed load leaves the game able to handle another request. The
    // expected text is put together at run time because it holds the temporary folder's path.
    for (const Case& c : {Case{"Broken", (content.dir() / "scenes/Broken.json").string() +
                                            ": /Arena: ContentProbe.count: expected an integer, got text"},
                          Case{"Elsewhere", "no scene file " + (content.dir() / "scenes/Elsewhere.json").string()}}) {
        SCOPED_TRACE(c.scene);
        ExpectLoadKeepsGood(game, c.scene, c.logged, arena);
        // The live object still has the value from Good, so the refused scene wasn't applied on
        // top of it.
        EXPECT_EQ(arena->GetComponent<ContentProbe>()->count, 4);
        EXPECT_EQ(game.objectCount(), objects);
    }
    // Good is the one load counted; the two failed attempts add nothing.
    EXPECT_EQ(game.sceneLoadCount(), 1);
}

}  // namespace
}  // namespace ms::content_test
