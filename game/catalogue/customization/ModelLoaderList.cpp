/*
 * Loads the pieces of a replacement model and copies each one's mesh onto the renderer at the same
 * index in each level of detail. LoadInto makes one loader per piece, and the loader's callback
 * does the copying. LoadInto adds to the list without clearing it, so call ReleaseAll first when
 * one model replaces another.
 */
#include "game/catalogue/customization/ModelLoaderList.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "game/catalogue/customization/AddressablePrefab_SO.h"
#include "game/catalogue/customization/CustomizationMaterialHelper.h"

namespace Zentavo::CarSystem {

namespace {

using Renderers = std::vector<std::vector<engine::WeakRef<engine::MeshRenderer>>>;

// The callback holds the renderers by handle, never the applier, so a car destroyed while a piece is
// still loading is simply skipped.
void AssignPiece(const engine::AsyncOperationHandle<engine::GameObject>& handle, std::size_t index,
                 const Renderers& levels) {
    const engine::GameObject* piece = handle.Result();
    if (piece == nullptr) {
        engine::Debug::LogError("the customization model piece \"" + handle.key() + "\" did not load");
        return;
    }
    const auto* source = piece->GetComponentInChildren<engine::MeshRenderer>(true);
    if (source == nullptr) {
        engine::Debug::LogError("the customization model piece \"" + handle.key() + "\" has no mesh");
        return;
    }
    for (const auto& level : levels) {
        // Pieces and renderers pair up by position: in a level with 2 renderers, pieces 0 and 1
        // find a target and piece 2 logs an error, while the other levels still get theirs.
        if (index >= level.size()) {
            engine::Debug::LogError("a level of detail has no renderer for model piece " +
                                    std::to_string(index));
            continue;
        }
        if (engine::MeshRenderer* target = level[index].get()) {
            CustomizationMaterialHelper::CopyMesh(*source, *target);
        }
    }
}

} // namespace

void ModelLoaderList::LoadInto(const AddressablePrefab_SO& model,
                               const std::vector<Common::LODMeshHolder>& levels) {
    // The callbacks share this one copy of the handles, so the caller's levels need not last until
    // loading ends.
    auto renderers = std::make_shared<Renderers>();
    for (const Common::LODMeshHolder& level : levels) {
        renderers->push_back(level.MeshRenderers());
    }
    for (std::size_t i = 0; i < model.addressableReferenceListList.size(); ++i) {
        Loader::Callback assign = [i, renderers](engine::AsyncOperationHandle<engine::GameObject> handle) {
            AssignPiece(handle, i, *renderers);
        };
        loaders.push_back(std::make_unique<Loader>(model.addressableReferenceListList[i], std::move(assign)));
    }
}

// Renderers already filled keep their mesh, since CopyMesh copied its values. Instances are
// released before the list is cleared, while their loaders still exist.
void ModelLoaderList::ReleaseAll() {
    for (const std::unique_ptr<Loader>& loader : loaders) {
        loader->ReleaseInstance();
    }
    loaders.clear();
}

} // namespace Zentavo::CarSystem
