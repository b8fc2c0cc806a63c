/*
 * Keeps a shared list of the enabled renderers and manages which materials a renderer shares and
 * which it owns. OnEnable and OnDisable maintain the list of weak references that ActiveRenderers
 * filters.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/WeakRef.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<WeakRef<MeshRenderer>>& Live() {
    static std::vector<WeakRef<MeshRenderer>> live;
    return live;
}

// Entries whose renderer no longer exists are removed in the same sweep.
void Forget(const MeshRenderer* renderer) {
    auto& live = Live();
    live.erase(std::remove_if(live.begin(), live.end(),
                              [renderer](const WeakRef<MeshRenderer>& entry) {
                                  return entry.get() == nullptr || entry.get() == renderer;
                              }),
               live.end());
}

} // namespace

// A copy shares the original's materials until it asks for its own.
MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Behaviour(other), shape(other.shape), size(other.size), shadowCastingMode(other.shadowCastingMode),
      materials(other.materials) {}

// Covers a renderer destroyed while still listed, without relying on OnDisable having run.
MeshRenderer::~MeshRenderer() {
    Forget(this);
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> values) {
    materials = std::move(values);
    // The first material now comes from outside, so the next material() call must copy it again
    // before handing it out.
    ownsFirstMaterial = false;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> value) {
    if (materials.empty()) {
        materials.push_back(std::move(value));
    } else {
        // Only the first slot changes; further materials stay as they were.
        materials.front() = std::move(value);
    }
    ownsFirstMaterial = false;
}

std::shared_ptr<Material> MeshRenderer::material() {
    if (materials.empty() || materials.front() == nullptr) {
        return nullptr;
    }
    if (!ownsFirstMaterial) {
        // Other renderers keep pointing at the original. A first material named "Red" becomes "Red
        // (Instance)" here, and later calls return that same copy until a shared material is set
        // again.
        auto own = std::make_shared<Material>(*materials.front());
        own->name = materials.front()->name + " (Instance)";
        materials.front() = std::move(own);
        ownsFirstMaterial = true;
    }
    return materials.front();
}

std::vector<MeshRenderer*> MeshRenderer::ActiveRenderers() {
    std::vector<MeshRenderer*> active;
    for (const auto& entry : Live()) {
        if (MeshRenderer* renderer = entry.get(); renderer != nullptr && renderer->isActiveAndEnabled()) {
            active.push_back(renderer);
        }
    }
    return active;
}

void MeshRenderer::OnEnable() {
    // Enabling twice leaves one entry, now last in the order.
    Forget(this);
    Live().emplace_back(this);
}

void MeshRenderer::OnDisable() {
    Forget(this);
}

} // namespace engine
