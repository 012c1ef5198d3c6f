// Field values as scripts write them and as every registered field decodes
// them. The first two bytes pick a class and one of its fields, the rest is
// the text. The text is read as a value of the field's type (as `setf` reads
// it) and as a loose value (as a text with no known type), and each is set on
// a live component of that class. A field gives back a value it takes again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/field_codec.hpp"
#include "engine/content/registry.hpp"
#include "engine/platform/scenario_values.hpp"
#include "fuzz/fuzz_game.hpp"
#include "game/game_types.hpp"

namespace {

struct Target {
    const ms::ClassInfo* info;
    ms::Component* component;
};

// One inactive object per registered class, carrying a component of it; kept
// for the whole run so no hook ever runs.
std::vector<Target>& Targets() {
    static std::vector<Target> targets;
    return targets;
}

void SetAndReread(const ms::FieldInfo& field, ms::Component& component, const ms::Value& value) {
    ms::NullResolver none;
    std::string error;
    if (!field.set(component, value, none, error)) {
        if (error.empty()) ms::fuzz::Broken("a field refused a value without saying why", field.name);
        return;
    }
    const ms::Value back = field.get(component);
    if (!field.set(component, back, none, error))
        ms::fuzz::Broken("a field refuses the value it gave back", field.name + " = " + back.ToJson() + ": " + error);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ms::Registry& registry = ms::Registry::Instance();
    ms::RegisterGameTypes(registry);
    static auto game = ms::fuzz::QuietGame(nullptr);
    for (const auto& [name, info] : registry.classes()) {
        if (info.fields.empty()) continue;
        ms::GameObject& holder = game->CreateObject(name);
        holder.SetActive(false);
        Targets().push_back({&info, info.add(holder)});
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || Targets().empty()) return 0;
    const Target& target = Targets()[data[0] % Targets().size()];
    const ms::FieldInfo& field = target.info->fields[data[1] % target.info->fields.size()];
    const std::string_view text = ms::fuzz::AsText(data + 2, size - 2);

    ms::Value typed;
    std::string error;
    if (ms::ParseValueOfType(field.typeName, field.isReference, text, typed, error)) {
        // References are REF texts here; the component has no scene to find them in.
        if (!field.isReference) SetAndReread(field, *target.component, typed);
    } else if (error.empty()) {
        ms::fuzz::Broken("a value was refused without saying why", field.typeName);
    }
    SetAndReread(field, *target.component, ms::ParseLooseValue(text));
    return 0;
}
