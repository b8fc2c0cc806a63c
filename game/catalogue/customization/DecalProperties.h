#pragma once

#include "engine/math/Vector2.h"
#include "engine/reflect/MathTypes.h"
#include "engine/reflect/Reflect.h"
#include "game/catalogue/customization/Decal_SO.h"

namespace Zentavo::CarSystem {

// A decal with where it sits on each side of the body.
struct DecalProperties {
    Decal_SO* decal_SO = nullptr;
    engine::Vector2 TilingLeft = engine::Vector2(1.0f, 1.0f);
    engine::Vector2 OffsetLeft;
    engine::Vector2 TilingRight = engine::Vector2(1.0f, 1.0f);
    engine::Vector2 OffsetRight;

    Decal_SO* Decal() const { return decal_SO; }
    // The decal's id; 0 without a decal.
    int GetId() const { return decal_SO == nullptr ? 0 : decal_SO->id; }

    static void Describe(engine::reflect::Describer<DecalProperties>& d) {
        d.Field("decal_SO", "", &DecalProperties::decal_SO);
        d.Field("TilingLeft", "", &DecalProperties::TilingLeft);
        d.Field("OffsetLeft", "", &DecalProperties::OffsetLeft);
        d.Field("TilingRight", "", &DecalProperties::TilingRight);
        d.Field("OffsetRight", "", &DecalProperties::OffsetRight);
    }
};

} // namespace Zentavo::CarSystem
