#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/math/Color.h"
#include "engine/reflect/MathTypes.h"
#include "engine/reflect/Reflect.h"

namespace Zentavo::CarSystem {

// One paint colour that colour items of any kind (body, caliper, window, rim) may share.
class Color_SO : public engine::DataAsset {
public:
    int id = 0;
    engine::Color color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);

    static void Describe(engine::reflect::Describer<Color_SO>& d) {
        d.Field("id", "", &Color_SO::id);
        d.Field("color", "", &Color_SO::color);
    }
};

} // namespace Zentavo::CarSystem
