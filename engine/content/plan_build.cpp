// Builds checked plans into the game: objects first, then, once every object
// of the load exists, fields and click bindings (so forward references work).
#include "engine/content/content_plan.hpp"
#include "engine/content/prefab_cache.hpp"
#include "engine/core/game.hpp"
#include "engine/ui/button.hpp"

namespace ms::content_detail {

namespace {

constexpr std::string_view kPrefabPrefix = "prefab:";

// Reference texts as the plan checked them: paths within the file, built templates.
class BuiltResolver : public RefResolver {
public:
    // Holds references only, so the game, plan and built objects must outlive it. `built` must
    // come from the same `plan`, because indexes from one are used in the other.
    BuiltResolver(Game& game, const FilePlan& plan, const BuiltFile& built) : game_(game), plan_(plan), built_(built) {}

    // An empty text is a valid reference to nothing: it succeeds with null. `out` is cleared
    // first, so a failure also leaves it null.
    bool Resolve(const std::string& text, GameObject*& out, std::string& error) override {
        out = nullptr;
        if (text.empty()) return true;
        // True only when the text starts with the prefix; "prefab:door" looks up the template
        // "door".
        if (text.rfind(kPrefabPrefix, 0) == 0) {
            out = FindTemplate(game_, std::string_view(text).substr(kPrefabPrefix.size()));
            if (!out) error = "prefab " + text.substr(kPrefabPrefix.size()) + " is not loaded";
            return out != nullptr;
        }
        int index = plan_.Resolve(text);
        if (index < 0) {
            error = "no object at " + text + " in this file";
            return false;
        }
        out = built_.objects[index];
        return true;
    }

private:
    Game& game_;
    const FilePlan& plan_;
    const BuiltFile& built_;
};

}  // namespace

// Walks the plan once in order. A parent must stand before its children, because its pointer is
// read from `built.objects` while they are created; a later parent would still be null.
BuiltFile CreateObjects(Game& game, const FilePlan& plan) {
    BuiltFile built;
    built.objects.resize(plan.objects.size());
    built.components.resize(plan.objects.size());
    for (std::size_t i = 0; i < plan.objects.size(); ++i) {
        const PlannedObject& planned = plan.objects[i];
        // Three cases: a child goes under its parent's transform, a prefab's root becomes an
        // asset, and another root becomes an ordinary object.
        GameObject& object = planned.parent >= 0 ? game.CreateObject(planned.name, &built.objects[planned.parent]->transform())
                             : plan.IsPrefab() ? game.CreateAsset(planned.name)
                                               : game.CreateObject(planned.name);
        built.objects[i] = &object;
        object.SetTag(planned.tag);
        object.isStatic = planned.isStatic;
        Transform& t = object.transform();
        // Parts the plan leaves out keep the value the new object came with.
        if (planned.position) t.localPosition = *planned.position;
        if (planned.rotation) t.localRotation = Quat::Euler(*planned.rotation);
        if (planned.scale) t.localScale = *planned.scale;
        for (const PlannedComponent& c : planned.components) {
            Component* component = c.cls->add(object);
            // Recorded before the enabled check, so disabled components are listed too and
            // position k matches the plan's component k, as SetFields relies on.
            built.components[i].push_back(component);
            if (c.enabled) continue;
            if (auto* behaviour = dynamic_cast<Behaviour*>(component))
                behaviour->SetEnabled(false);
            else
                game.log().Warning(plan.label + ": " + planned.path + ": " + c.cls->name +
                                   ".enabled: the class has no enabled flag");
        }
        // Comes after the components are added and their enabled flags set.
        if (!planned.active) object.SetActive(false);
    }
    return built;
}

// Needs the finished result of CreateObjects for the same plan, since objects and components are
// paired by index. A field that fails is logged with its path, and the rest are still set.
void SetFields(Game& game, const FilePlan& plan, const BuiltFile& built) {
    BuiltResolver resolver(game, plan, built);
    for (std::size_t i = 0; i < plan.objects.size(); ++i) {
        const PlannedObject& planned = plan.objects[i];
        for (std::size_t k = 0; k < planned.components.size(); ++k) {
            const PlannedComponent& c = planned.components[k];
            Component& component = *built.components[i][k];
            for (const PlannedField& f : c.fields) {
                std::string error;
                if (!f.field->set(component, f.value, resolver, error))
                    game.log().Error(plan.label + ": " + planned.path + ": " + c.cls->name + "." + f.field->name + ": " + error);
            }
            // Tells "no click list given" from "an empty one": without the flag the button's
            // bindings stay as they are, while an empty list clears them.
            if (!c.setsClicks) continue;
            auto* button = dynamic_cast<Button*>(&component);
            if (!button) {
                game.log().Error(plan.label + ": " + planned.path + ": " + c.cls->name + ".onClick: the class is no Button");
                continue;
            }
            // The plan's bindings replace those already on the button instead of adding to them.
            button->onClick.clear();
            for (const PlannedBinding& b : c.onClick) {
                // A binding with an empty target text is still added, with null as its target.
                GameObject* target = nullptr;
                std::string error;
                resolver.Resolve(b.target, target, error);
                button->onClick.push_back({target, b.className, b.operation, b.argument});
            }
        }
    }
}

}  // namespace ms::content_detail
