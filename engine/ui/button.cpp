#include "engine/ui/button.hpp"

#include "engine/content/content.hpp"
#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"

namespace ms {

namespace {

// Reference arguments of a click name objects of the scene by path, or templates.
class SceneResolver : public RefResolver {
public:
    explicit SceneResolver(Game& game) : game_(game) {}
    bool Resolve(const std::string& text, GameObject*& out, std::string& error) override {
        out = nullptr;
        if (text.empty()) return true;
        if (text.rfind("prefab:", 0) == 0)
            out = LoadPrefab(game_, std::string_view(text).substr(7));
        else
            out = game_.FindAny(text);
        if (!out) error = "no object " + text;
        return out != nullptr;
    }

private:
    Game& game_;
};

}  // namespace

bool Button::Press() {
    if (!interactable || !isActiveAndEnabled()) return false;
    Ref<Button> self(this);
    // Checked again when the click is delivered: a button hidden or disabled
    // in the meantime no longer takes it.
    game().QueueEvent([self] {
        if (self && self->interactable && self->isActiveAndEnabled()) self->Click();
    });
    return true;
}

void Button::Click() {
    Game& g = game();
    const std::string where = "button " + gameObject().Path();
    g.Shared<UiSelection>().current = Ref<GameObject>(&gameObject());
    // A copy: an operation may change or remove this button.
    const std::vector<ClickBinding> bindings = onClick;
    for (const ClickBinding& b : bindings) {
        const std::string call = b.className + "." + b.operation;
        if (!b.target) {
            g.log().Error(where + ": the target of " + call + " is gone");
            continue;
        }
        const ClassInfo* cls = Registry::Instance().FindClass(b.className);
        const OperationInfo* op = cls ? cls->FindOperation(b.operation) : nullptr;
        if (!op) {
            g.log().Error(where + ": no operation " + call);
            continue;
        }
        Component* component = cls->FindOn(*b.target);
        if (!component) {
            g.log().Error(where + ": " + b.target->Path() + " has no " + b.className + " for " + call);
            continue;
        }
        SceneResolver resolver(g);
        std::string error;
        if (!op->call(*component, b.argument, resolver, error))
            g.log().Error(where + ": " + call + "(" + b.argument.ToJson() + "): " + error);
    }
}

void RegisterButton(Registry& registry) {
    // onClick is read by the content loader itself: its entries are objects, which no field value can be.
    registry.Class<Button>("Button")
        .Field("interactable", &Button::interactable);
    ComponentTypeOf<Button>().remappers.push_back([](Component& c, const RefRemap& remap) {
        for (ClickBinding& b : static_cast<Button&>(c).onClick) FieldCodec<Ref<GameObject>>::Remap(b.target, remap);
    });
}

}  // namespace ms
