/*
 * Describes the drift revving pattern to the engine's reflection, pairing each range with its name
 * and default.
 */
#include "game/vehicle/sound/CarEngineAudioWhileDriftingData.h"

#include "engine/reflect/MathTypes.h"

namespace Zentavo::Sound::Car {

void CarEngineAudioWhileDriftingData::Describe(
    engine::reflect::Describer<CarEngineAudioWhileDriftingData>& d) {
    using Data = CarEngineAudioWhileDriftingData;
    // The defaults from here down repeat the struct's member initialisers, so a change to one
    // belongs in both places.
    d.Field("revLimits", "", &Data::revLimits).Default(engine::Vector2{0.6f, 1.0f});
    d.Field("slowMinimumRevAddOn", "", &Data::slowMinimumRevAddOn).Default(engine::Vector2{0.8f, 1.2f});
    d.Field("lerpSpeedLimits", "", &Data::lerpSpeedLimits).Default(engine::Vector2{0.5f, 3.0f});
    d.Field("lerpSpeedThreshold", "", &Data::lerpSpeedThreshold).Default(engine::Vector2{1.0f, 2.0f});
    d.Field("fastRevCount", "", &Data::fastRevCount).Default(engine::Vector2{3.0f, 7.0f});
    d.Field("slowRevCount", "", &Data::slowRevCount).Default(engine::Vector2{1.0f, 3.0f});
    d.Field("DynamicLerpRange", "", &Data::DynamicLerpRange).Default(engine::Vector2{0.0f, 3.0f});
}

} // namespace Zentavo::Sound::Car
