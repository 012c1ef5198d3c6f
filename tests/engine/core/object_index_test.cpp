// Find, FindWithTag and FindGameObjectsWithTag answer from an index kept up to
// date as objects change. Every case changes the scene one way and checks the
// answers against a walk over every object of the scene, for every name, tag
// and path there is, at each step.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/content/content.hpp"
#include "engine/store/store.hpp"
#include "recorder.hpp"

namespace ms::testing {
namespace {

// --- what a walk over the whole scene says ---

std::vector<GameObject*> ScanTagged(const Game& game, std::string_view tag) {
    // Objects are collected in the order of game.objects(), and the callers compare whole vectors,
    // so the index has to return the same order as well as the same members.
    std::vector<GameObject*> out;
    for (auto& o : game.objects())
        if (o->activeInHierarchy() && o->tag == tag) out.push_back(o.get());
    return out;
}

// Takes the first active match in the order of game.objects(), so when several objects share a
// name the earliest in that list is the expected answer.
GameObject* ScanNamed(const Game& game, std::string_view name) {
    for (auto& o : game.objects())
        if (o->activeInHierarchy() && o->name == name) return o.get();
    return nullptr;
}

// A name as ScanNamed; a path: the first root of its first name, in root-list
// order, whose walk ends on an active object.
GameObject* ScanFind(const Game& game, std::string_view path) {
    // Without a slash the text is a plain name, matched at any depth. A leading slash changes
    // that: "Leaf" may name a child somewhere, while "/Leaf" goes on below and can only match a
    // root.
    if (path.find('/') == std::string_view::npos) return ScanNamed(game, path);
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // For "/Level/Enemy/Gun" the slash is gone by now, `first` becomes "Level" and `rest` becomes
    // "Enemy/Gun". For "/Renamed" there is no further slash, so `first` is the whole text and
    // `rest` is empty.
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    // The npos check matters: npos + 1 wraps round to 0, and substr(0) would give the whole path
    // as `rest` instead of nothing.
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (GameObject* root : game.roots()) {
        if (root->name != first) continue;
        Transform* t = rest.empty() ? &root->transform() : root->transform().Find(rest);
        // A walk that fails or ends on an inactive object doesn't end the search. The loop goes on
        // to the next root of the same name, which may still answer.
        if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
    }
    return nullptr;
}

// The index and the walk agree on every name, tag and path of the scene (and on ones nobody has).
void ExpectAgreement(const Game& game, const std::string& when) {
    // The made-up entries check the answer for a miss. The sets hold only what objects carry now,
    // so a name or tag that the last change took away is not asked for here; the cases ask for
    // such old values themselves.
    std::set<std::string> tags{"Nobody"}, names{"Nothing"}, paths{"/Nothing/Here"};
    // Inactive objects add their names, tags and paths too, so an index that wrongly listed one of
    // them would be caught.
    for (auto& o : game.objects()) {
        tags.insert(o->tag);
        names.insert(o->name);
        paths.insert(o->Path());
        paths.insert(o->Path().substr(1));  // the same without the leading '/'
    }
    for (const std::string& tag : tags) {
        std::vector<GameObject*> scanned = ScanTagged(game, tag);
        // Compares order and members, then holds FindWithTag to the first entry of that same list,
        // or to null when the list is empty.
        EXPECT_EQ(game.FindGameObjectsWithTag(tag), scanned) << when << ": tag " << tag;
        EXPECT_EQ(game.FindWithTag(tag), scanned.empty() ? nullptr : scanned.front()) << when << ": tag " << tag;
    }
    for (const std::string& name : names) EXPECT_EQ(game.Find(name), ScanNamed(game, name)) << when << ": " << name;
    for (const std::string& path : paths) EXPECT_EQ(game.Find(path), ScanFind(game, path)) << when << ": " << path;
}

// The object is created first, then tagged, then perhaps switched off. An inactive object under an
// active parent has therefore been active for a moment, and the index must drop it again.
GameObject& Make(Game& game, std::string name, std::string tag, GameObject* parent = nullptr, bool active = true) {
    GameObject& o = game.CreateObject(std::move(name), parent ? &parent->transform() : nullptr);
    o.SetTag(std::move(tag));
    if (!active) o.SetActive(false);
    return o;
}

// Runs `call` in the Update of the frame it is on.
class DuringUpdate : public Behaviour {
public:
    std::function<void()> call;
    void Update() override {
        // The exchange empties `call` before running it, so the function runs in one Update only
        // and later frames find nothing to do.
        if (call) std::exchange(call, nullptr)();
    }
};

// Changes its object's name and tag, and switches another object on, as it is removed.
class Farewell : public Behaviour {
public:
    Ref<GameObject> wake;
    // These changes arrive while the object is on its way out, when an index could easily list it
    // again under its new name and tag. `wake` is tested first because a Ref turns false once its
    // target is gone.
    void OnDisable() override {
        gameObject().SetTag("Ghost");
        gameObject().SetName("Ghost");
        if (wake) wake->SetActive(true);
    }
};

// Builds a scene of a level with two tagged objects, one inactive.
class SmallScenes : public SceneSource {
public:
    std::function<void(Game&)> Prepare(std::string_view name, std::string&) override {
        // The name is copied into the builder, because the string_view may no longer point at live
        // text when the builder is run after Prepare has returned.
        return [n = std::string(name)](Game& g) {
            GameObject& level = Make(g, n, "Untagged");
            Make(g, "Spawn", "Respawn", &level);
            Make(g, "Enemy", "Enemy", &level);
            Make(g, "Reserve", "Enemy", &level, false);
        };
    }
};

// The name becomes the last part of the test's name, so it must be unique in the table and made of
// letters, digits and underscores, as GoogleTest asks.
struct IndexCase {
    const char* name;
    // Changes the scene; `agree(when)` checks the index against the walk at that point.
    std::function<void(Game&, const std::function<void(const std::string&)>& agree)> run;
};

const IndexCase kCases[] = {
    {"ActivatingAParentListsItsWholeSubtree",
     [](Game& game, auto& agree) {
         // The level is switched off before it has children. Whatever is made below it starts with
         // its own flag on but is inactive in the hierarchy, so one SetActive on the level must
         // list the subtree.
         GameObject& level = Make(game, "Level", "Untagged", nullptr, false);
         GameObject& enemy = Make(game, "Enemy", "Enemy", &level);
         GameObject& gun = Make(game, "Gun", "Weapon", &enemy);
         Make(game, "Spare", "Weapon", &enemy, false);  // its own flag keeps it out
         agree("all under an inactive parent");
         EXPECT_EQ(game.FindWithTag("Enemy"), nullptr);
         level.SetActive(true);
         agree("parent switched on");
         EXPECT_EQ(game.FindGameObjectsWithTag("Weapon"), (std::vector<GameObject*>{&gun}));
         EXPECT_EQ(game.Find("Level/Enemy/Gun"), &gun);
         // Switching off the middle object must take Gun out, whose own flag is still on, and
         // leave Level above it listed.
         enemy.SetActive(false);
         agree("middle switched off");
         EXPECT_EQ(game.Find("Gun"), nullptr);
         EXPECT_EQ(game.Find("Level"), &level);
     }},
    {"TagAndNameChangesMoveAnObjectBetweenLists",
     [](Game& game, auto& agree) {
         GameObject& a = Make(game, "A", "Enemy");
         GameObject& b = Make(game, "B", "Enemy");
         GameObject& c = Make(game, "C", "Enemy", nullptr, false);
         a.SetTag("Ally");
         // The new tag must be kept without listing the object: "Ally" gives only `a` here, and
         // `c` joins it once it is switched on.
         c.SetTag("Ally");  // while inactive
         agree("retagged");
         EXPECT_EQ(game.FindWithTag("Enemy"), &b);
         EXPECT_EQ(game.FindGameObjectsWithTag("Ally"), (std::vector<GameObject*>{&a}));
         c.SetActive(true);
         agree("retagged one switched on");
         EXPECT_EQ(game.FindGameObjectsWithTag("Ally"), (std::vector<GameObject*>{&a, &c}));
         a.SetName("Renamed");
         agree("renamed");
         // No object is called "A" any more, so the walk's set of names lacks it; only this direct
         // question shows whether an old entry stayed behind.
         EXPECT_EQ(game.Find("A"), nullptr);
         EXPECT_EQ(game.Find("/Renamed"), &a);
         b.SetActive(false);
         // The name changes between leaving the index and coming back, so the return must go by
         // the name held now and not the one held when it left.
         b.SetName("Back");  // while inactive
         b.SetActive(true);
         agree("renamed while inactive");
         EXPECT_EQ(game.Find("B"), nullptr);
         EXPECT_EQ(game.Find("Back"), &b);
     }},
    {"AnObjectMarkedForRemovalStaysFoundUntilTheEndOfTheFrame",
     [](Game& game, auto& agree) {
         GameObject& enemy = Make(game, "Enemy", "Enemy");
         Make(game, "Gun", "Weapon", &enemy);
         GameObject& later = Make(game, "Enemy", "Enemy");
         auto& hook = game.CreateObject("Hook").AddComponent<DuringUpdate>();
         bool ran = false;
         // The checks run inside Update, between the removal request and the end of the frame.
         // `ran` proves that they ran at all; without it a hook that never fired would pass.
         hook.call = [&] {
             game.Destroy(enemy);
             agree("marked for removal");
             EXPECT_EQ(game.FindWithTag("Enemy"), &enemy);
             EXPECT_NE(game.Find("Enemy/Gun"), nullptr);
             ran = true;
         };
         game.Frame(kFrame);
         ASSERT_TRUE(ran);
         agree("removed at the end of the frame");
         // The two enemies share a name and a tag, so once the first is gone the second must take
         // over as the answer. Gun goes with its parent.
         EXPECT_EQ(game.FindWithTag("Enemy"), &later);
         EXPECT_EQ(game.FindWithTag("Weapon"), nullptr);
     }},
    {"HooksOfARemovedObjectLeaveNothingBehind",
     [](Game& game, auto& agree) {
         GameObject& doomed = Make(game, "Doomed", "Enemy");
         GameObject& sleeper = Make(game, "Sleeper", "Enemy", &doomed, false);
         GameObject& outsider = Make(game, "Outsider", "Enemy", nullptr, false);
         auto& farewell = doomed.AddComponent<Farewell>();
         farewell.wake = &outsider;
         // The two hooks wake different kinds of object. `outsider` stands apart and must be
         // listed from then on; `sleeper` is itself part of the tree being removed and must not
         // remain listed after being switched on.
         game.CreateObject("Child", &doomed.transform()).AddComponent<Farewell>().wake = &sleeper;
         game.Frame(kFrame);
         game.Destroy(doomed);
         game.Frame(kFrame);
         agree("after the farewell hooks");
         EXPECT_EQ(game.FindWithTag("Ghost"), nullptr);
         EXPECT_EQ(game.Find("Ghost"), nullptr);
         EXPECT_EQ(game.FindGameObjectsWithTag("Enemy"), (std::vector<GameObject*>{&outsider}));
     }},
    {"InstantiatedCopiesAreListedAndTheirTemplateIsNot",
     [](Game& game, auto& agree) {
         GameObject& coin = game.CreateAsset("Coin");
         coin.SetTag("Coin");
         Make(game, "Sparkle", "Effect", &coin);
         Make(game, "Shine", "Effect", &coin, false);
         agree("template only");
         EXPECT_EQ(game.FindWithTag("Coin"), nullptr);
         GameObject& first = game.Instantiate(coin, {1, 0, 0}, Quat::Identity());
         GameObject& second = game.Instantiate(coin);
         agree("two copies");
         EXPECT_EQ(game.FindGameObjectsWithTag("Coin"), (std::vector<GameObject*>{&first, &second}));
         // Each copy brings an active Sparkle and an inactive Shine, so two copies give two listed
         // effects, not four.
         EXPECT_EQ(game.FindGameObjectsWithTag("Effect").size(), 2u);
         EXPECT_EQ(game.Find("Coin/Sparkle"), &first.transform().GetChild(0)->gameObject());
         // A change to the template shows only in copies made afterwards: the first two stay
         // "Coin", and the third is found as "Nugget" with the tag "Gold".
         coin.SetTag("Gold");
         coin.SetName("Nugget");
         GameObject& third = game.Instantiate(coin);
         agree("a copy of the renamed template");
         EXPECT_EQ(game.FindGameObjectsWithTag("Gold"), (std::vector<GameObject*>{&third}));
         EXPECT_EQ(game.FindGameObjectsWithTag("Coin"), (std::vector<GameObject*>{&first, &second}));
         EXPECT_EQ(game.Find("Nugget"), &third);
     }},
    {"CreationOrderHoldsWhenALaterObjectWakesFirst",
     [](Game& game, auto& agree) {
         GameObject& early = Make(game, "Twin", "Target", nullptr, false);
         GameObject& middle = Make(game, "Twin", "Target", nullptr, false);
         GameObject& late = Make(game, "Twin", "Target");
         // Objects become active in the order late, middle, early, the reverse of their creation.
         // Appending each one as it wakes would give the wrong list; answers must follow creation.
         middle.SetActive(true);
         agree("middle woke");
         EXPECT_EQ(game.FindWithTag("Target"), &middle);
         early.SetActive(true);
         agree("earliest woke last");
         EXPECT_EQ(game.FindGameObjectsWithTag("Target"), (std::vector<GameObject*>{&early, &middle, &late}));
         EXPECT_EQ(game.Find("Twin"), &early);
         early.SetActive(false);
         middle.SetActive(false);
         // Coming back must put `middle` in its old place before `late`, not at the end of the
         // list.
         middle.SetActive(true);
         agree("switched back and forth");
         EXPECT_EQ(game.FindGameObjectsWithTag("Target"), (std::vector<GameObject*>{&middle, &late}));
     }},
    {"ReparentingFollowsTheNewParentAndTheRootList",
     [](Game& game, auto& agree) {
         GameObject& shelf = Make(game, "Shelf", "Untagged", nullptr, false);
         GameObject& first = Make(game, "Dup", "Untagged");
         Make(game, "Leaf", "Leaf", &first, false);
         GameObject& second = Make(game, "Dup", "Untagged");
         GameObject& leaf = Make(game, "Leaf", "Leaf", &second);
         agree("two roots of one name");
         EXPECT_EQ(game.Find("Dup/Leaf"), &leaf);  // the first root's Leaf is inactive: the second answers
         // No SetActive is called here: the object goes inactive only through its new parent, so
         // the index has to follow parent changes too. Its own flag stays on, which is why moving
         // it to the root makes it findable again.
         leaf.transform().SetParent(&shelf.transform());
         agree("moved under an inactive parent");
         EXPECT_EQ(game.FindWithTag("Leaf"), nullptr);
         leaf.transform().SetParent(nullptr);
         agree("moved to the root");
         EXPECT_EQ(game.Find("/Leaf"), &leaf);
         first.transform().SetParent(&shelf.transform());
         first.transform().SetParent(nullptr);  // now after the second in the root list
         // Both Dup/Leaf paths now end on an active object, so order decides. The path look-up
         // follows the root list, where `second` now comes first. A look-up of plain "Leaf"
         // follows creation and gives the other one.
         first.transform().GetChild(0)->gameObject().SetActive(true);
         leaf.transform().SetParent(&second.transform());
         agree("root list reordered");
         EXPECT_EQ(game.Find("Dup/Leaf"), &leaf);
     }},
    {"ObjectsBuiltInABatchAreListedAsTheyAreMade",
     [](Game& game, auto& agree) {
         game.BeginBuild();
         GameObject& root = Make(game, "Batch", "Untagged");
         GameObject& member = Make(game, "Member", "Squad", &root);
         Make(game, "Hidden", "Squad", &root, false);
         agree("during the build");
         // Asked before EndBuild, so objects must be listed while the batch is still open, and
         // closing it must neither lose nor repeat them.
         EXPECT_EQ(game.FindWithTag("Squad"), &member);
         game.EndBuild({&root});
         agree("after the build");
         EXPECT_EQ(game.FindWithTag("Squad"), &member);
     }},
    {"ASceneLoadSwapsTheListedObjects",
     [](Game& game, auto& agree) {
         game.SetSceneSource(std::make_unique<SmallScenes>());
         GameObject& keeper = Make(game, "Keeper", "Enemy");
         game.DontDestroyOnLoad(keeper);
         game.LoadScene("First");
         game.Frame(kFrame);
         agree("first scene");
         GameObject* firstSpawn = game.FindWithTag("Respawn");
         ASSERT_NE(firstSpawn, nullptr);
         game.LoadScene("Second");
         game.Frame(kFrame);
         agree("second scene");
         EXPECT_EQ(game.Find("First"), nullptr);
         EXPECT_NE(game.FindWithTag("Respawn"), nullptr);
         EXPECT_EQ(game.Find("Second/Spawn"), game.FindWithTag("Respawn"));
         EXPECT_EQ(game.FindWithTag("Enemy"), &keeper);  // created before any scene
         // The two are Keeper, carried across both loads, and the second scene's Enemy. The first
         // scene's Enemy is gone, and Reserve is inactive.
         EXPECT_EQ(game.FindGameObjectsWithTag("Enemy").size(), 2u);
     }},
    {"TheMissionSceneAgreesThroughAFight",
     [](Game& game, auto& agree) {
         game.log().SetEcho(false);
         InstallContent(game, DefaultContentDir());
         // The level is stored before the load, so that the scene comes up on level 5, whose
         // Enemy1 is looked up below.
         game.store().SetInt("CurrentLevel", 5);
         game.LoadScene("Main_Scene");
         RunFrames(game, 2);
         ASSERT_EQ(game.sceneName(), "Main_Scene");
         agree("level 5 started");
         ASSERT_NE(game.FindWithTag("Player"), nullptr);
         GameObject* enemy = game.Find("/Levels/Level5/Enemies/Enemy1");
         ASSERT_NE(enemy, nullptr);
         enemy->transform().SetPosition(game.FindWithTag("Player")->transform().position() + Vec3{0, 0, 20});
         // 300 frames of 1/60 s make five seconds. Index and walk are compared only before and
         // after this stretch, not on each of its frames.
         RunFrames(game, 300);  // it walks up and fires: shots come and go
         agree("five seconds on");
     }},
};

// GoogleTest finds this by its name and argument types and uses it to print the parameter;
// otherwise it would show the struct's raw bytes.
void PrintTo(const IndexCase& c, std::ostream* out) { *out << c.name; }

class ObjectIndexCase : public ::testing::TestWithParam<IndexCase> {};

TEST_P(ObjectIndexCase, AnswersAsAWalkOverTheSceneWould) {
    Game game;
    // Each case gets a Game of its own, and the `agree` it is handed is bound to that game, so a
    // case can call it at any point, even from inside a hook.
    GetParam().run(game, [&](const std::string& when) { ExpectAgreement(game, when); });
}

INSTANTIATE_TEST_SUITE_P(Objects, ObjectIndexCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<IndexCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ms::testing
