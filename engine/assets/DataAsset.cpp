/*
 * Clones an asset through its own factory, or else the one registered for its dynamic type.
 */
#include "engine/assets/DataAsset.h"

#include "engine/assets/AssetTypes.h"
#include "engine/reflect/AssetReferenceType.h"

#include <stdexcept>
#include <typeindex>

namespace engine {

std::unique_ptr<DataAsset> DataAsset::Instantiate() const {
    const reflect::AssetFactory* factory = factory_;
    if (factory == nullptr) {
        factory = AssetTypes::Find(std::type_index(typeid(*this)));
    }
    if (factory == nullptr || factory->clone == nullptr) {
        throw std::logic_error(std::string("cannot clone an asset of unregistered type ") +
                               typeid(*this).name());
    }
    std::unique_ptr<DataAsset> copy = factory->clone(*this);
    // Suffixes pile up: a clone of "Rock(Clone)" is "Rock(Clone)(Clone)".
    copy->name = name + "(Clone)";
    reflect::AssetFactory::Attach(*copy, *factory);
    // Runs last, so OnEnable sees the new name and the attached factory.
    copy->OnEnable();
    return copy;
}

} // namespace engine
