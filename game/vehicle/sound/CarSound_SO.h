#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describer.h"
#include "game/vehicle/sound/CarEngineAudioWhileDriftingData.h"

#include <string>

namespace Zentavo::Common {
class AnimationCurve_SO;
}

namespace Zentavo::CarSystem {

// How a car model's engine sounds in a race: the engine model it plays, the curves that turn the
// car's engine speed into the sound's (one for drifting, one for street and drift races, one for
// drag races), its loudness and its revving pattern while drifting.
class CarSound_SO : public engine::DataAsset {
public:
    std::string soundName;
    Common::AnimationCurve_SO* driftingCurve = nullptr;
    Common::AnimationCurve_SO* streetAndDriftCurve = nullptr;
    Common::AnimationCurve_SO* dragCurve = nullptr;
    float volume = 1.0f;
    Sound::Car::CarEngineAudioWhileDriftingData audioWhileDriftingData;

    const std::string& SoundName() const { return soundName; }
    Common::AnimationCurve_SO* DriftingCurve() const { return driftingCurve; }
    Common::AnimationCurve_SO* StreetAndDriftCurve() const { return streetAndDriftCurve; }
    Common::AnimationCurve_SO* DragCurve() const { return dragCurve; }
    float Volume() const { return volume; }

    static void Describe(engine::reflect::Describer<CarSound_SO>& d);
};

} // namespace Zentavo::CarSystem
