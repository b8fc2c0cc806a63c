#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/assets/address/AssetReference.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Texture2D.h"

#include <string>

namespace Zentavo::CarSystem {

// A decal picture: its thumbnail in the sprite atlas and the address of the texture put on the body.
class Decal_SO : public engine::DataAsset {
public:
    int id = 0;
    std::string thumbnailImage;
    engine::AssetReferenceT<engine::Texture2D> decalTextureAssetRef;

    static void Describe(engine::reflect::Describer<Decal_SO>& d) {
        d.Field("id", "", &Decal_SO::id);
        d.Field("thumbnailImage", "", &Decal_SO::thumbnailImage);
        d.Field("decalTextureAssetRef", "", &Decal_SO::decalTextureAssetRef);
    }
};

} // namespace Zentavo::CarSystem
