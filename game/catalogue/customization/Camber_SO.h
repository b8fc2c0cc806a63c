/*
 * Holds one camber preset as plain data and names its six fields to the reflection layer. It has
 * no logic of its own: the numbers start at zero, the thumbnail name starts empty, and Describe
 * binds each text key to its member.
 */
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Reflect.h"

#include <string>

namespace Zentavo::CarSystem {

// A wheel geometry preset: camber angles and offsets of both axles.
class Camber_SO : public engine::DataAsset {
public:
    int id = 0;
    std::string thumbnailImage;
    float frontCamber = 0.0f;
    float frontOffset = 0.0f;
    float rearCamber = 0.0f;
    float rearOffset = 0.0f;

    static void Describe(engine::reflect::Describer<Camber_SO>& d) {
        d.Field("id", "", &Camber_SO::id);
        d.Field("thumbnailImage", "", &Camber_SO::thumbnailImage);
        d.Field("frontCamber", "", &Camber_SO::frontCamber);
        d.Field("frontOffset", "", &Camber_SO::frontOffset);
        d.Field("rearCamber", "", &Camber_SO::rearCamber);
        d.Field("rearOffset", "", &Camber_SO::rearOffset);
    }
};

} // namespace Zentavo::CarSystem
