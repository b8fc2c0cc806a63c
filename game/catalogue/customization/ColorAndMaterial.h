#pragma once

#include "engine/reflect/Reflect.h"
#include "game/catalogue/customization/Color_SO.h"
#include "game/catalogue/customization/MaterialProperties_SO.h"

namespace Zentavo::CarSystem {

// What a colour item paints: a colour and, for body paints, the finish that goes with it.
struct ColorAndMaterial {
    Color_SO* colorSO = nullptr;
    // May be empty: the material keeps its finish.
    MaterialProperties_SO* materialProperties = nullptr;

    // The colour's id; 0 without a colour.
    int GetId() const { return colorSO == nullptr ? 0 : colorSO->id; }

    static void Describe(engine::reflect::Describer<ColorAndMaterial>& d) {
        d.Field("colorSO", "", &ColorAndMaterial::colorSO);
        d.Field("materialProperties", "", &ColorAndMaterial::materialProperties);
    }
};

} // namespace Zentavo::CarSystem
