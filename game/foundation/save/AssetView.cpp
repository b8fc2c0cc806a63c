/*
 * Finds the registered factory of a data asset and uses it to get the concrete object's address
 * and member table.
 */
#include "game/foundation/save/AssetView.h"

#include "engine/assets/AssetTypes.h"
#include "engine/reflect/AssetReferenceType.h"

#include <typeindex>

namespace Zentavo::SaveSystem {

AssetView ViewOfAsset(engine::DataAsset& asset) {
    const engine::reflect::AssetFactory* factory = asset.factory();
    // An asset that carries no factory is looked up by its runtime type instead.
    if (factory == nullptr) {
        factory = engine::AssetTypes::Find(std::type_index(typeid(asset)));
    }
    // Both entries are called below, so both must be present; otherwise the view is empty.
    if (factory == nullptr || factory->address == nullptr || factory->objectType == nullptr) {
        return {};
    }
    return {factory->address(asset), &factory->objectType()};
}

} // namespace Zentavo::SaveSystem
