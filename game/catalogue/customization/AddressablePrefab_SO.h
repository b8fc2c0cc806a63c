#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/assets/address/AssetReference.h"
#include "engine/reflect/Reflect.h"

#include <string>
#include <vector>

namespace Zentavo::CarSystem {

// A replacement model for a car part (a spoiler, a rim), split in pieces: the object at address i
// carries the mesh of piece i, which goes onto renderer i of the part.
class AddressablePrefab_SO : public engine::DataAsset {
public:
    int id = 0;
    std::string thumbnailImage;
    std::vector<engine::AssetReferenceGameObject> addressableReferenceListList;

    static void Describe(engine::reflect::Describer<AddressablePrefab_SO>& d) {
        d.Field("id", "", &AddressablePrefab_SO::id);
        d.Field("thumbnailImage", "", &AddressablePrefab_SO::thumbnailImage);
        d.Field("addressableReferenceListList", "", &AddressablePrefab_SO::addressableReferenceListList);
    }
};

} // namespace Zentavo::CarSystem
