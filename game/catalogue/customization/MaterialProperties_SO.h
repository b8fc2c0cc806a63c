/*
 * Holds the finish of a paint as plain designer data, with each field described under its own name
 * so that content can fill it in.
 */
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/common/CarEnums.h"

#include <string>

namespace Zentavo::CarSystem {

// The finish of a paint: how metallic and glossy it looks and what its clear coat does.
class MaterialProperties_SO : public engine::DataAsset {
public:
    int id = 0;
    // Independent of the metallic number below: a fresh asset is of type METALLIC with metallic at
    // 0.
    Common::ColorMaterialType colorMaterialType = Common::ColorMaterialType::METALLIC;
    std::string infoText;
    float metallic = 0.0f;
    float smoothness = 0.0f;
    float coatMask = 0.0f;
    float coatSmoothness = 0.0f;

    static void Describe(engine::reflect::Describer<MaterialProperties_SO>& d) {
        // The empty second name means no save key: these values come from content, not from the
        // player's save.
        d.Field("id", "", &MaterialProperties_SO::id);
        d.Field("colorMaterialType", "", &MaterialProperties_SO::colorMaterialType);
        d.Field("infoText", "", &MaterialProperties_SO::infoText);
        d.Field("metallic", "", &MaterialProperties_SO::metallic);
        d.Field("smoothness", "", &MaterialProperties_SO::smoothness);
        d.Field("coatMask", "", &MaterialProperties_SO::coatMask);
        d.Field("coatSmoothness", "", &MaterialProperties_SO::coatSmoothness);
    }
};

} // namespace Zentavo::CarSystem
