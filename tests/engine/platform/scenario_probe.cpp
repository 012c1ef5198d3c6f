/*
 * Publishes the probe classes under string names, and builds in code the small scene that the
 * scenario tests address by those names. Registration ties each name to a member, so that a
 * script's field path or a button's stored binding can reach it without knowing the C++ type. The
 * scene then puts probes on two objects and points one probe's references and the buttons' clicks
 * at objects already created. The order of creation matters, since lookups by tag or class take
 * the first fitting object.
 */
#include "tests/engine/platform/scenario_probe.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace ms::scenario_test {

// Scripts, scene files and button bindings spell these strings out, so renaming one here breaks
// each test that uses it.
void RegisterScenarioProbes(Registry& registry) {
    registry.Class<ScenarioProbe>("ScenarioProbe")
        .Field("count", &ScenarioProbe::count)
        .Field("speed", &ScenarioProbe::speed)
        .Field("flag", &ScenarioProbe::flag)
        .Field("label", &ScenarioProbe::label)
        .Field("offset", &ScenarioProbe::offset)
        .Field("target", &ScenarioProbe::target)
        .Field("spare", &ScenarioProbe::spare)
        .Field("targets", &ScenarioProbe::targets)
        .Field("entered", &ScenarioProbe::entered)
        .Field("exited", &ScenarioProbe::exited)
        .Field("touched", &ScenarioProbe::touched)
        .Field("dead", &ScenarioProbe::dead)
        .Op("Add", &ScenarioProbe::Add)
        .Op("Die", &ScenarioProbe::Die);
    // The shared values go under the same name as the component class, and lives starts at 3.
    registry.Shared<ScenarioProbeShared>("ScenarioProbe").Field("lives", &ScenarioProbeShared::lives);
    registry.Class<ScenarioTimer>("ScenarioTimer").Field("rung", &ScenarioTimer::rung);
}

namespace {

// The click is stored as an object plus class and operation names, so it depends on "Add" being
// registered. One click adds 1 to the target probe's count.
Button& AddButton(Game& game, Transform& canvas, const char* name, GameObject& target) {
    GameObject& object = game.CreateObject(name, &canvas);
    auto& button = object.AddComponent<Button>();
    button.onClick.push_back({Ref<GameObject>(&target), "ScenarioProbe", "Add", Value(1)});
    return button;
}

}  // namespace

void BuildProbeScene(Game& game) {
    // Created before Hero with the same tag, so a lookup that ignored the active state would stop
    // here.
    GameObject& ghost = game.CreateObject("Ghost");
    ghost.SetTag("Player");
    ghost.SetActive(false);

    GameObject& world = game.CreateObject("World");
    GameObject& hero = game.CreateObject("Hero", &world.transform());
    hero.SetTag("Player");
    auto& probe = hero.AddComponent<ScenarioProbe>();
    hero.AddComponent<SphereCollider>().radius = 0.25f;
    GameObject& crate = game.CreateObject("Crate", &world.transform());
    crate.SetActive(false);

    GameObject& lamp = game.CreateObject("Lamp");
    lamp.SetTag("Light");
    // This second probe comes after Hero's and keeps its references empty, so a class lookup must
    // pick Hero's to find a target.
    lamp.AddComponent<ScenarioProbe>();
    probe.target = &crate;
    probe.targets = {Ref<GameObject>(&crate), Ref<GameObject>(&lamp)};

    GameObject& zone = game.CreateObject("Zone");
    zone.transform().SetPosition({10, 0, 0});
    auto& box = zone.AddComponent<BoxCollider>();
    box.isTrigger = true;
    // The offset puts the box's centre at (10, 1, 0) in the world. With size 2 it spans x 9 to 11,
    // y 0 to 2 and z -1 to 1.
    box.center = {0, 1, 0};
    box.size = {2, 2, 2};

    GameObject& canvas = game.CreateObject("Canvas");
    Button& plus = AddButton(game, canvas.transform(), "Plus", hero);
    game.CreateObject("Label", &plus.transform()).AddComponent<Text>().text = "Plus";
    AddButton(game, canvas.transform(), "Locked", hero).interactable = false;
    AddButton(game, canvas.transform(), "Hidden", hero).gameObject().SetActive(false);
    game.CreateObject("Bar", &canvas.transform()).AddComponent<Image>().fillAmount = 0.25f;
}

}  // namespace ms::scenario_test
