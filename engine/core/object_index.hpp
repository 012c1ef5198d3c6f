#pragma once
// The scene's active objects by tag and by name, each list in creation order,
// so Find and FindWithTag cost one hash look-up instead of a scan of the scene.
// The game keeps it current: an object is listed exactly while it is active in
// the hierarchy and not yet deleted (an object marked for removal stays listed
// until the end of the frame).
//
// An object remembers its two lists, so listing it again, unlisting it and
// listing copies of it hash nothing; lists live as long as the index.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ms {

class GameObject;

class ObjectIndex {
public:
    void Add(GameObject& object);
    void Remove(GameObject& object);
    // Moves a listed object to the list of its new name or tag.
    void Renamed(GameObject& object);
    void Retagged(GameObject& object);
    // How many times a listed object has changed its tag.
    std::uint64_t retags() const { return retags_; }
    // Finds the lists of an object about to be copied, so its copies have them.
    void Prepare(const GameObject& object);

    // Empty when nothing active has that tag or name.
    const std::vector<GameObject*>& WithTag(std::string_view tag) const { return Lookup(byTag_, tag); }
    const std::vector<GameObject*>& Named(std::string_view name) const { return Lookup(byName_, name); }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using List = std::vector<GameObject*>;
    // Node-based: a list stays where it is while others are added.
    using Lists = std::unordered_map<std::string, List, TextHash, std::equal_to<>>;

    static bool CreatedBefore(const GameObject* a, const GameObject* b);
    static List& ListFor(Lists& lists, std::string_view key);
    static void Insert(List& list, GameObject& object);
    static void Erase(List& list, GameObject& object);
    static const List& Lookup(const Lists& lists, std::string_view key);
    List& NameList(const GameObject& object);
    List& TagList(const GameObject& object);

    Lists byTag_;
    Lists byName_;
    std::uint64_t retags_ = 0;
};

}  // namespace ms
