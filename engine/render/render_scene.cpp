/*
 * Keeps the lists of components taking part in drawing and picks the active camera, first light
 * and first sky from them. Each member carries a slot with its scene and list index, so joining
 * and leaving need no search. Leaving moves the last member into the gap, which loses the joining
 * order. Where creation order decides, ranks are therefore worked out from the game's own object
 * list. Joining or leaving marks those ranks stale, and the next contested look-up rebuilds them.
 */
#include "engine/render/render_scene.hpp"

#include <type_traits>

#include "engine/core/game.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/dynamic_mesh.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_listener.hpp"
#include "engine/render/sky_settings.hpp"

namespace ms {

namespace {

// Members find their slot through `slotOf` (each class's renderSlot_).
template <class T>
void Add(std::vector<T*>& list, T& item, RenderSlot T::*slotOf, RenderScene* scene) {
    // A member whose slot already has a scene is left alone, so enabling twice cannot list it
    // twice.
    RenderSlot& slot = item.*slotOf;
    if (slot.scene) return;
    slot.scene = scene;
    slot.index = static_cast<std::uint32_t>(list.size());
    list.push_back(&item);
}

// Swaps the last member into the leaving one's place.
template <class T>
void Remove(std::vector<T*>& list, T& item, RenderSlot T::*slotOf) {
    RenderSlot& slot = item.*slotOf;
    if (!slot.scene) return;
    // With [A, B, C, D], removing B gives [A, D, C] and D's index becomes 1. When the leaving
    // member is itself the last, it is written over itself and then popped.
    T* last = list.back();
    list[slot.index] = last;
    (last->*slotOf).index = slot.index;
    list.pop_back();
    slot.scene = nullptr;
}

}  // namespace

RenderScene& RenderScene::Of(Game& game) { return game.Shared<RenderScene>(); }

// Members can outlive the scene. Clearing their slots turns a later Leave into a no-op instead of
// a use of freed lists.
RenderScene::~RenderScene() {
    for (Model& m : models_) m.renderer->renderSlot_.scene = nullptr;
    for (Camera* c : cameras_) c->renderSlot_.scene = nullptr;
    for (Light* l : lights_) l->renderSlot_.scene = nullptr;
    for (SkySettings* s : skies_) s->renderSlot_.scene = nullptr;
    for (ParticleSystem* p : particles_) p->renderSlot_.scene = nullptr;
    for (RenderListener* l : listeners_) l->listenerSlot_.scene = nullptr;
    for (Light* l : spots_) l->renderSlot_.scene = nullptr;
    for (DynamicMesh* m : dynamicMeshes_) m->renderSlot_.scene = nullptr;
}

// A listener deleted while still joined would leave a dangling pointer in the scene's list.
RenderListener::~RenderListener() {
    if (listenerSlot_.scene) listenerSlot_.scene->Leave(*this);
}

void RenderScene::Join(MeshRenderer& renderer) {
    RenderSlot& slot = renderer.renderSlot_;
    if (slot.scene) return;
    slot.scene = this;
    slot.index = static_cast<std::uint32_t>(models_.size());
    // The other Model fields start empty, so the mesh pass has yet to look up this renderer's
    // names. Growing the vector can move its elements, so pointers from ModelOf must not be kept
    // across a Join or Leave.
    models_.push_back({&renderer});
}

void RenderScene::Leave(MeshRenderer& renderer) {
    RenderSlot& slot = renderer.renderSlot_;
    if (!slot.scene) return;
    // The whole Model moves, taking along what was already resolved for the last renderer; only
    // its slot index needs correcting.
    models_[slot.index] = models_.back();
    models_[slot.index].renderer->renderSlot_.index = slot.index;
    models_.pop_back();
    slot.scene = nullptr;
}

const RenderScene::Model* RenderScene::ModelOf(const MeshRenderer& renderer) const {
    const RenderSlot& slot = renderer.renderSlot_;
    return slot.scene == this && slot.index < models_.size() ? &models_[slot.index] : nullptr;
}

void RenderScene::Join(Camera& camera) {
    Add(cameras_, camera, &Camera::renderSlot_, this);
    cameraRanks_.stale = true;
}
void RenderScene::Leave(Camera& camera) {
    Remove(cameras_, camera, &Camera::renderSlot_);
    cameraRanks_.stale = true;
}
void RenderScene::Join(Light& light) {
    // The list is chosen by the type at joining and remembered, because the slot index means
    // nothing in the other list and `type` can be changed while the light is joined.
    light.joinedAsSpot_ = light.type == Light::Type::Spot;
    if (light.joinedAsSpot_) {
        Add(spots_, light, &Light::renderSlot_, this);
        return;
    }
    Add(lights_, light, &Light::renderSlot_, this);
    lightRanks_.stale = true;
}
void RenderScene::Leave(Light& light) {
    if (light.joinedAsSpot_) {
        Remove(spots_, light, &Light::renderSlot_);
        return;
    }
    Remove(lights_, light, &Light::renderSlot_);
    lightRanks_.stale = true;
}
void RenderScene::Join(DynamicMesh& mesh) { Add(dynamicMeshes_, mesh, &DynamicMesh::renderSlot_, this); }
void RenderScene::Leave(DynamicMesh& mesh) { Remove(dynamicMeshes_, mesh, &DynamicMesh::renderSlot_); }
void RenderScene::Join(RenderListener& listener) {
    Add(listeners_, listener, &RenderListener::listenerSlot_, this);
}
void RenderScene::Leave(RenderListener& listener) { Remove(listeners_, listener, &RenderListener::listenerSlot_); }
void RenderScene::Join(SkySettings& sky) {
    Add(skies_, sky, &SkySettings::renderSlot_, this);
    skyRanks_.stale = true;
}
void RenderScene::Leave(SkySettings& sky) {
    Remove(skies_, sky, &SkySettings::renderSlot_);
    skyRanks_.stale = true;
}
void RenderScene::Join(ParticleSystem& system) { Add(particles_, system, &ParticleSystem::renderSlot_, this); }
void RenderScene::Leave(ParticleSystem& system) { Remove(particles_, system, &ParticleSystem::renderSlot_); }

// Members are few; the scene is walked only when a list has changed and more
// than one member competes.
template <class T>
const T* RenderScene::FirstCreated(const Game& game, const std::vector<T*>& list, Ranks& ranks, float onlyDepth) {
    if (ranks.stale) {
        // Members not found in the walk keep the highest possible rank and so lose to those that
        // are found.
        ranks.ofMember.assign(list.size(), ~std::uint64_t{0});
        std::uint64_t objectRank = 0;
        for (const auto& object : game.objects()) {
            ++objectRank;
            if (!object) continue;
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (&list[i]->gameObject() != object.get()) continue;
                const auto& components = object->components();
                // The object's place fills the high bits and the component's the low 16, so
                // objects are compared first. The second component of the third object gets 3 <<
                // 16 | 1 = 196609.
                for (std::size_t c = 0; c < components.size(); ++c)
                    if (components[c].get() == list[i]) ranks.ofMember[i] = objectRank << 16 | c;
            }
        }
        ranks.stale = false;
    }
    const T* first = nullptr;
    std::uint64_t firstRank = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Only cameras are filtered: the tie is among those at the winning depth, and ones drawing
        // into a texture never compete for the screen. Other types ignore `onlyDepth`.
        if constexpr (std::is_same_v<T, Camera>)
            if (list[i]->depth != onlyDepth || list[i]->targetTexture) continue;
        if (!first || ranks.ofMember[i] < firstRank) {
            first = list[i];
            firstRank = ranks.ofMember[i];
        }
    }
    return first;
}

Camera* RenderScene::ActiveCamera(const Game& game) {
    Camera* best = nullptr;
    bool tie = false;
    // Depths 5, 5, 7 end with no tie, as the 7 clears it; 0, 5, 5 end with one, and creation order
    // must decide. With no camera for the screen the result is null.
    for (Camera* c : cameras_) {
        if (c->targetTexture) continue;
        if (!best || c->depth > best->depth) {
            best = c;
            tie = false;
        } else if (c->depth == best->depth) {
            tie = true;
        }
    }
    if (!tie) return best;
    return const_cast<Camera*>(FirstCreated(game, cameras_, cameraRanks_, best->depth));
}

const Light* RenderScene::FirstLight(const Game& game) {
    // A lone light needs no ranking, so the ranks may stay stale until a second one joins.
    if (lights_.size() <= 1) return lights_.empty() ? nullptr : lights_.front();
    return FirstCreated(game, lights_, lightRanks_, 0);
}

const SkySettings* RenderScene::FirstSky(const Game& game) {
    if (skies_.size() <= 1) return skies_.empty() ? nullptr : skies_.front();
    return FirstCreated(game, skies_, skyRanks_, 0);
}

}  // namespace ms
