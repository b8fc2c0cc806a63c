#pragma once

#include "engine/assets/address/AssetReference.h"
#include "engine/core/WeakRef.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/assets/AddressableLoadToMemoryHelper.h"
#include "game/foundation/variables/LODMeshHolder.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Zentavo::CarSystem {

class AddressablePrefab_SO;

// The loads of a replacement model's pieces that a model applier has in flight or holds. Each piece,
// once loaded, gives its mesh to the renderer of its index in every level of detail; a released load
// assigns nothing any more. Loads belong to the run, so a copy of the list starts empty.
class ModelLoaderList {
public:
    ModelLoaderList() = default;
    ModelLoaderList(const ModelLoaderList&) {}
    ModelLoaderList& operator=(const ModelLoaderList&) = delete;

    // Starts one load per piece of the model, each meant for the renderers of its index.
    void LoadInto(const AddressablePrefab_SO& model, const std::vector<Common::LODMeshHolder>& levels);
    // Gives every load back and forgets it; meshes already assigned stay.
    void ReleaseAll();
    std::size_t Count() const { return loaders.size(); }

private:
    using Loader = Helper::AddressableLoadToMemoryHelper<engine::GameObject>;

    std::vector<std::unique_ptr<Loader>> loaders;
};

} // namespace Zentavo::CarSystem
