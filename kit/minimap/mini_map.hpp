#pragma once
// The mini-map: a round, heading-up view centred on its target (the active
// form), drawn at the top-right of the screen in the overlay pass, with the
// markers around it as coloured icons (see map_icons.hpp) and the target as a
// white arrow in the middle.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/layout.hpp"
#include "kit/minimap/map_blips.hpp"

namespace ms {

class MiniMap : public Behaviour {
public:
    Ref<GameObject> target;  // the map is centred on it
    float range = 120;       // metres shown from the centre to the edge
    float diameter = 0.3f;   // share of the screen's shorter side
    float margin = 16;       // pixels from the screen's top and right edges
    float iconSize = 0.045f; // icon diameter as a share of the map's, before the marker's size
    // Panels the map goes under: it is drawn over the whole UI, so it is not drawn while one of them is up.
    std::vector<Ref<GameObject>> coveredBy;

    void SetTarget(Ref<GameObject> newTarget) { target = std::move(newTarget); }

    // The markers of the scene as placed on the map now; empty without a target.
    std::vector<MapBlip> Blips() const;
    // Whether the map is drawn now: it is active, has a target and no panel it goes under is up.
    bool Drawn() const;

    void OnGUI() override;
};

// Where `map` is drawn on a screen of `screen` pixels with the game's safe-area insets, rim included.
ScreenRect MiniMapScreenRect(const MiniMap& map, ScreenSize screen);

// A marker on the mini-map, shown where its target is. A marker without a
// target when it wakes takes its own object; a marker whose target is later
// cleared or removed, or whose target is inactive, is not shown.
class MiniMapMarker : public Behaviour {
public:
    Ref<GameObject> target;
    std::string icon = "enemy";
    float size = 1;

    bool Visible() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class MiniMapMarkers;
    std::uint64_t woken_ = 0;  // when it first woke: its place among the markers
};

// The markers enabled on active objects, in the order they first woke: the
// map draws these, as the physics world steps the colliders that joined it.
// Per-run state; a marker joins when enabled and leaves when disabled or removed.
class MiniMapMarkers {
public:
    const std::vector<const MiniMapMarker*>& live() const { return live_; }

private:
    friend class MiniMapMarker;
    void Join(MiniMapMarker& marker);
    void Leave(const MiniMapMarker& marker);
    std::vector<const MiniMapMarker*> live_;
    std::uint64_t woken_ = 0;
};

}  // namespace ms
