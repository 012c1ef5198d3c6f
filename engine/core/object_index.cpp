/*
 * Keeps one list of objects per name and one per tag, each sorted by creation order, so a look-up
 * need not scan the scene. Each object caches pointers to its two lists, which therefore must keep
 * their addresses while the maps grow. A rename or retag leaves the old list through that pointer
 * before finding the new one.
 */
#include "engine/core/object_index.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"

namespace ms {

bool ObjectIndex::CreatedBefore(const GameObject* a, const GameObject* b) {
    return a->creationOrder_ < b->creationOrder_;
}

ObjectIndex::List& ObjectIndex::ListFor(Lists& lists, std::string_view key) {
    auto found = lists.find(key);
    if (found == lists.end()) found = lists.emplace(std::string(key), List{}).first;
    return found->second;
}

void ObjectIndex::Insert(List& list, GameObject& object) {
    // Objects mostly go live in creation order (scene builds, copies): append.
    if (list.empty() || CreatedBefore(list.back(), &object)) {
        list.push_back(&object);
        return;
    }
    // Keeps the order when an older object goes live late: 5 joins 3, 7, 9 before the 7.
    list.insert(std::lower_bound(list.begin(), list.end(), &object, CreatedBefore), &object);
}

void ObjectIndex::Erase(List& list, GameObject& object) {
    // The binary search relies on creation orders being distinct and fixed while listed. An object
    // that is absent is left alone.
    auto at = std::lower_bound(list.begin(), list.end(), &object, CreatedBefore);
    if (at != list.end() && *at == &object) list.erase(at);
}

const ObjectIndex::List& ObjectIndex::Lookup(const Lists& lists, std::string_view key) {
    // Unknown keys share this empty list, so asking for one adds no map entry.
    static const List kNone;
    auto found = lists.find(key);
    return found == lists.end() ? kNone : found->second;
}

ObjectIndex::List& ObjectIndex::NameList(const GameObject& object) {
    if (!object.nameList_) object.nameList_ = &ListFor(byName_, object.name);
    return *object.nameList_;
}

ObjectIndex::List& ObjectIndex::TagList(const GameObject& object) {
    if (!object.tagList_) object.tagList_ = &ListFor(byTag_, object.tag);
    return *object.tagList_;
}

void ObjectIndex::Add(GameObject& object) {
    Insert(TagList(object), object);
    Insert(NameList(object), object);
}

void ObjectIndex::Remove(GameObject& object) {
    Erase(TagList(object), object);
    Erase(NameList(object), object);
}

void ObjectIndex::Renamed(GameObject& object) {
    Erase(NameList(object), object);  // still the old name's list
    // The name has already changed, so clearing the pointer makes NameList search under the new
    // one.
    object.nameList_ = nullptr;
    Insert(NameList(object), object);
}

void ObjectIndex::Retagged(GameObject& object) {
    ++retags_;
    Erase(TagList(object), object);
    object.tagList_ = nullptr;
    Insert(TagList(object), object);
}

// Fills both cached pointers ahead of time, so a later Add needs no map search.
void ObjectIndex::Prepare(const GameObject& object) {
    NameList(object);
    TagList(object);
}

}  // namespace ms
