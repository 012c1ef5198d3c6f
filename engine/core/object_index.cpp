#include "engine/core/object_index.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"

namespace ms {

bool ObjectIndex::CreatedBefore(const GameObject* a, const GameObject* b) {
    return a->creationOrder_ < b->creationOrder_;
}

void ObjectIndex::Insert(Lists& lists, std::string_view key, GameObject& object) {
    auto found = lists.find(key);
    if (found == lists.end()) found = lists.emplace(std::string(key), std::vector<GameObject*>{}).first;
    std::vector<GameObject*>& list = found->second;
    // Objects mostly go live in creation order (scene builds, copies): append.
    if (list.empty() || CreatedBefore(list.back(), &object)) {
        list.push_back(&object);
        return;
    }
    list.insert(std::lower_bound(list.begin(), list.end(), &object, CreatedBefore), &object);
}

void ObjectIndex::Erase(Lists& lists, std::string_view key, GameObject& object) {
    auto found = lists.find(key);
    if (found == lists.end()) return;
    std::vector<GameObject*>& list = found->second;
    auto at = std::lower_bound(list.begin(), list.end(), &object, CreatedBefore);
    if (at != list.end() && *at == &object) list.erase(at);
}

const std::vector<GameObject*>& ObjectIndex::Lookup(const Lists& lists, std::string_view key) {
    static const std::vector<GameObject*> kNone;
    auto found = lists.find(key);
    return found == lists.end() ? kNone : found->second;
}

void ObjectIndex::Add(GameObject& object) {
    Insert(byTag_, object.tag, object);
    Insert(byName_, object.name, object);
}

void ObjectIndex::Remove(GameObject& object) {
    Erase(byTag_, object.tag, object);
    Erase(byName_, object.name, object);
}

void ObjectIndex::Renamed(GameObject& object, std::string_view oldName) {
    Erase(byName_, oldName, object);
    Insert(byName_, object.name, object);
}

void ObjectIndex::Retagged(GameObject& object, std::string_view oldTag) {
    Erase(byTag_, oldTag, object);
    Insert(byTag_, object.tag, object);
}

}  // namespace ms
