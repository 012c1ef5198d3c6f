/*
 * Gathers the models of every catalog group into one sorted table and looks them up by name. The
 * first call to either public function builds the table, and later calls share it.
 */
#include "engine/render/model_library.hpp"

#include <algorithm>

#include "engine/render/models/catalog.hpp"

namespace ms {
namespace {

// Built on first use and read-only afterwards; sorted by name for look-up.
const models::ModelTable& Table() {
    static const models::ModelTable table = [] {
        models::ModelTable t;
        models::AddPrimitiveModels(t);
        models::AddRobotModels(t);
        models::AddFormModels(t);
        models::AddBeastModels(t);
        models::AddCreatureModels(t);
        models::AddTransformModels(t);
        models::AddEnemyModels(t);
        models::AddBuildingModels(t);
        models::AddStreetModels(t);
        models::AddTrafficModels(t);
        models::AddPickupModels(t);
        // FindModel's binary search depends on this order, so sort after the last group is added.
        std::sort(t.begin(), t.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return t;
    }();
    return table;
}

}  // namespace

// The pointer stays valid until program exit. The search stops at the first name not less than the
// wanted one, hence the equality check.
const MeshData* FindModel(std::string_view name) {
    const auto& t = Table();
    auto it = std::lower_bound(t.begin(), t.end(), name, [](const auto& e, std::string_view n) { return e.first < n; });
    return it != t.end() && it->first == name ? &it->second : nullptr;
}

std::vector<std::string> ModelNames() {
    std::vector<std::string> names;
    for (const auto& e : Table()) names.push_back(e.first);
    return names;
}

}  // namespace ms
