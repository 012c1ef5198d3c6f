// Content past the input limits (nesting, size, object counts) and names that
// would lead out of the content folder: each stops the load with a message
// that names the file and the limit, and nothing is built.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/content.hpp"
#include "engine/content/json_depth.hpp"
#include "engine/content/settings.hpp"
#include "engine/core/game.hpp"
#include "engine/core/input_limits.hpp"
#include "engine/core/log.hpp"
#include "tests/engine/content/content_fixture.hpp"

namespace ms::content_test {
namespace {

// Generates JSON that is too deep, too large or too numerous by repeating small pieces, then
// checks that loading refuses it with a message naming the limit. The bracket check is tested
// alone first, then scenes, prefabs built out of other prefabs, file names, and settings files.
// Inputs within the limits are loaded as well, so a limit that is too strict also fails. Refused
// scenes must leave the game's objects as they were, and refused settings the values already set.
std::string Repeat(const std::string& s, std::size_t n) {
    std::string out;
    out.reserve(s.size() * n);
    for (std::size_t i = 0; i < n; ++i) out += s;
    return out;
}

// An object tree `levels` deep: /L0/L1/.../L{levels-1}.
std::string Chain(int levels) {
    // Each level opens an object and its children list, and the closing pairs follow at the end.
    // Chain(2) gives L0 holding L1, whose list is empty. A loop builds it, so 50,000 levels need
    // no recursion here.
    std::string json;
    for (int i = 0; i < levels; ++i) json += R"({"name": "L)" + std::to_string(i) + R"(", "children": [)";
    json += Repeat("]}", static_cast<std::size_t>(levels));
    return json;
}

std::string ChainPath(int levels) {
    // Must use the same names as Chain: ChainPath(2) is /L0/L1.
    std::string path;
    for (int i = 0; i < levels; ++i) path += "/L" + std::to_string(i);
    return path;
}

std::string Nested(std::size_t depth) { return Repeat("[", depth) + Repeat("]", depth); }

TEST(JsonDepth, CountsBracketsOutsideStrings) {
    struct Case {
        const char* what;
        std::string text;
        int limit;
        bool fits;
    };
    // The limit itself is allowed, and what counts is how many brackets are open at once: "side by
    // side" has five pairs but at most three open. In the last case the string ends after its
    // escaped backslash, so the lists behind it count and reach depth 3. A scanner that took that
    // quote as escaped would stay inside the string and see depth 1.
    const Case cases[] = {
        {"at the limit", Nested(4), 4, true},
        {"one past", Nested(5), 4, false},
        {"objects count too", R"({"a": {"b": [{}]}})", 3, false},
        {"side by side", "[[], [], [[]]]", 3, true},
        {"brackets in a string", R"(["[[[[{{{{"])", 1, true},
        {"escaped quote keeps the string open", R"(["\"[[[["])", 1, true},
        {"escaped backslash ends it", R"(["\\", [[]]])", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_EQ(CheckJsonDepth(c.text, c.limit, error), c.fits) << error;
    }
    std::string error;
    EXPECT_FALSE(CheckJsonDepth("{\n  \"a\": [[\n[", 3, error));
    EXPECT_EQ(error, "lists and objects nested deeper than 3 levels (line 3, column 1)");
}

TEST(ContentLimits, AFileTooDeepOrTooLargeStopsTheLoad) {
    const int depth = limits::kMaxObjectDepth;
    struct Case {
        const char* what;
        std::string json;
        std::string fragment;
    };
    // An object level costs two brackets, so 50,000 levels hit the bracket limit of 256 first. One
    // level past the object limit is 65 levels, or 132 brackets with the outer two, which gets
    // through to the object limit. The error then names the last allowed object, L63, and its
    // children[0]. In the size case the padding alone fills the allowance and the JSON around it
    // goes over.
    const std::vector<Case> cases = {
        {"50,000 levels of children", R"({"objects": [)" + Chain(50000) + "]}",
         "deep.json: lists and objects nested deeper than 256 levels (line 1, column "},
        {"one level past the object limit", R"({"objects": [)" + Chain(depth + 1) + "]}",
         "deep.json: " + ChainPath(depth) + ": children[0]: objects nested deeper than 64 levels"},
        {"a field value nested 100,000 deep",
         R"({"objects": [{"name": "A", "components": [{"class": "ContentProbe", "fields": {"waves": )" +
             Nested(100000) + "}}]}]}",
         "deep.json: lists and objects nested deeper than 256 levels"},
        {"past the file size", R"({"objects": [], "pad": ")" + std::string(limits::kMaxContentFileBytes, ' ') + "\"}",
         "deep.json: larger than 32 MiB"},
    };
    TempContent content;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectSceneRefused(content, c.json, "deep.json", c.fragment);
    }
}

TEST(ContentLimits, ATreeAtTheObjectLimitLoads) {
    TempContent content;
    Game game;
    InstallContent(game, content.dir());
    std::string error;
    ASSERT_TRUE(BuildSceneFromJson(game, R"({"objects": [)" + Chain(limits::kMaxObjectDepth) + "]}", "deep.json", error))
        << error;
    // The deepest object, L63, must exist, so the tree was built in full and not cut short.
    EXPECT_NE(game.Find(ChainPath(limits::kMaxObjectDepth)), nullptr);
}

// Prefabs that only together pass a limit: copies of copies nest too deep or make too many objects.
TEST(ContentLimits, PrefabCopiesCountTowardsTheLimits) {
    TempContent content;
    // Tall0..Tall6: ten levels of their own, with a copy of the one before at the bottom: 70 levels.
    for (int k = 0; k < 7; ++k) {
        // Tall0 has no earlier prefab to copy, so its T9 stays without children.
        std::string bottom = k == 0 ? "" : R"({"name": "Next", "prefab": "Tall)" + std::to_string(k - 1) + R"("})";
        std::string tree = R"({"name": "T0", "children": [)";
        for (int i = 1; i < 9; ++i) tree += R"({"name": "T)" + std::to_string(i) + R"(", "children": [)";
        // T9 closes itself; the nine repeated pairs close T0 to T8.
        tree += R"({"name": "T9", "children": [)" + bottom + "]}" + Repeat("]}", 9);
        content.Write("prefabs/Tall" + std::to_string(k) + ".json", R"({"root": )" + tree + "}");
    }
    // Wide0..Wide8: ten copies of the one before: 10^8 objects if nothing stopped them.
    content.Write("prefabs/Wide0.json", R"({"root": {"name": "W"}})");
    // Each Wide has one root and ten copies of the one before: 11, 111, 1111, then 11,111 objects
    // for Wide4 and 111,111 for Wide5, the first past 100,000.
    for (int k = 1; k <= 8; ++k) {
        std::string children;
        for (int i = 0; i < 10; ++i)
            children += std::string(i ? ", " : "") + R"({"name": "C)" + std::to_string(i) + R"(", "prefab": "Wide)" +
                        std::to_string(k - 1) + R"("})";
        content.Write("prefabs/Wide" + std::to_string(k) + ".json", R"({"root": {"name": "W", "children": [)" + children + "]}}");
    }
    // Ring1..Ring100: each root a copy of the one before, so the tree never grows but the chain does.
    content.Write("prefabs/Ring0.json", R"({"root": {"name": "R"}})");
    for (int k = 1; k <= 100; ++k)
        content.Write("prefabs/Ring" + std::to_string(k) + ".json",
                      R"({"root": {"name": "R", "prefab": "Ring)" + std::to_string(k - 1) + R"("}})");
    struct Case {
        const char* prefab;
        std::string fragment;
    };
    for (const Case& c : {Case{"Tall6", "nests objects deeper than 64 levels"},
                          Case{"Wide8", "makes more than 100000 objects"},
                          Case{"Ring100", "prefabs nested in each other deeper than 64 levels"}}) {
        SCOPED_TRACE(c.prefab);
        Game game;
        game.log().SetEcho(false);
        InstallContent(game, content.dir());
        std::string error;
        EXPECT_FALSE(BuildSceneFromJson(
            game, R"({"objects": [{"name": "Spot", "prefab": ")" + std::string(c.prefab) + R"("}]})", "scene.json", error));
        // The error is placed at the scene object that asked for the prefab.
        EXPECT_NE(error.find("scene.json: /Spot: prefab: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
        EXPECT_EQ(game.objectCount(), 0u);
        // Loading the prefab directly, without a scene, meets the same limits.
        EXPECT_EQ(LoadPrefab(game, c.prefab), nullptr);
    }
    // Within the limits the same prefabs load.
    Game game;
    InstallContent(game, content.dir());
    std::string error;
    // Tall5 is 60 levels deep, Wide4 makes 11,111 objects and Ring60 is a chain of 61 prefabs, so
    // each stays under its limit and so does their sum.
    EXPECT_TRUE(BuildSceneFromJson(game, R"({"objects": [{"name": "A", "prefab": "Tall5"}, {"name": "B", "prefab": "Wide4"},
        {"name": "C", "prefab": "Ring60"}]})", "scene.json", error)) << error;
}

TEST(ContentLimits, NamesThatLeadOutOfTheContentFolderLoadNothing) {
    TempContent content;
    const std::string good = R"({"objects": [{"name": "Arena"}]})";
    content.Write("scenes/Good.json", good);
    content.Write("scenes/a-b.c_1.json", good);
    // Files a name with ".." or "/" would reach: beside the scenes and outside the content folder.
    content.Write("Outside.json", good);
    // The files exist and are valid, so a refusal below comes from the name and not from missing
    // or bad content.
    content.Write("prefabs/Secret.json", R"({"root": {"name": "Secret"}})");
    content.Write("scenes/sub/Nested.json", good);
    // A folder with a scene's file name: the name is plain, so the load gets as far as checking
    // what kind of file it is.
    std::filesystem::create_directories(content.dir() / "scenes" / "Folder.json");
    content.Write("scenes/Deep.json", R"({"objects": [)" + Chain(50000) + "]}");

    Game game;
    StartOnScene(game, content, "Good");
    ASSERT_EQ(game.sceneName(), "Good");
    GameObject* arena = game.Find("/Arena");

    struct Case {
        std::string scene;
        std::string logged;
    };
    const std::string notPlain = "is not a plain name";
    // The escape byte must be logged as the visible characters \x1b. The last two names are plain
    // and fail later, on the file's kind and on its depth.
    const Case cases[] = {
        {"../Outside", "scene name \"../Outside\" " + notPlain},
        {"../prefabs/Secret", notPlain},
        {"../../../../../../../../etc/hostname", notPlain},
        {"sub/Nested", notPlain},
        {"/etc/hostname", notPlain},
        {".hidden", notPlain},
        {"a..b", notPlain},
        {"", notPlain},
        {"Good\x1b[2J", "scene name \"Good\\x1b[2J\" " + notPlain},
        {"Folder", "scene file " + (content.dir() / "scenes/Folder.json").string() + " is not a regular file"},
        {"Deep", "Deep.json: lists and objects nested deeper than 256 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        ExpectLoadKeepsGood(game, c.scene, c.logged, arena);
    }
    EXPECT_EQ(game.sceneLoadCount(), 1);
    // Dots, dashes and underscores inside a name are fine.
    game.LoadScene("a-b.c_1");
    game.Frame(kFrame);
    EXPECT_EQ(game.sceneName(), "a-b.c_1");

    // Prefab names, as an instance, a template reference or a direct load.
    for (const char* json :
         {R"({"objects": [{"name": "A", "prefab": "../prefabs/Secret"}]})",
          R"({"objects": [{"name": "A", "components": [{"class": "ContentProbe", "fields": {"spawn": "prefab:../prefabs/Secret"}}]}]})"}) {
        std::string error;
        EXPECT_FALSE(BuildSceneFromJson(game, json, "scene.json", error));
        // The name is refused both where an object is a prefab instance and where a field refers
        // to a template.
        EXPECT_NE(error.find("prefab name \"../prefabs/Secret\" " + notPlain), std::string::npos) << error;
    }
    EXPECT_EQ(LoadPrefab(game, "../prefabs/Secret"), nullptr);
    EXPECT_TRUE(game.log().Contains("prefab name \"../prefabs/Secret\" " + notPlain));
    // The same file loads under its plain name, which shows that the path was what got refused.
    EXPECT_NE(LoadPrefab(game, "Secret"), nullptr);
}

TEST(ContentLimits, ASettingsFilePastTheLimitsLogsAndKeepsWhatIsSet) {
    TempContent content;
    content.Write("deep.json", R"({"a": )" + Repeat(R"({"b": )", 100000) + "1" + Repeat("}", 100000) + "}");
    std::filesystem::create_directories(content.dir() / "folder.json");
    struct Case {
        std::filesystem::path file;
        std::string logged;
    };
    // /dev/zero never ends, so it has to be refused by its kind before anything tries to read it
    // whole.
    for (const Case& c : {Case{content.dir() / "deep.json", "deep.json: lists and objects nested deeper than 256 levels"},
                          Case{content.dir() / "folder.json", "folder.json: it is not a regular file"},
                          Case{"/dev/zero", "/dev/zero: it is not a regular file"}}) {
        SCOPED_TRACE(c.file.string());
        Settings settings;
        Log log;
        log.SetEcho(false);
        // deep.json also has a key "a", so a partly applied load would change this value.
        settings.Set("a", "5");
        EXPECT_FALSE(settings.LoadFile(c.file, log));
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(settings.values().size(), 1u);
        EXPECT_EQ(settings.GetInt("a"), 5);
    }
}

}  // namespace
}  // namespace ms::content_test
