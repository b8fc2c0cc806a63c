#pragma once

#include "engine/core/WeakRef.h"

class KarvoInputOverrider;

namespace engine {
class CloneMap;
}

namespace Zentavo::KARVOTranslator {

// The game's handle on a car's input overrider: assists and the race replace the kit's throttle,
// brake or steering for one frame through it, and read what the kit had before. Without an
// overrider every call does nothing and every read gives 0.
class KarvoInputOverrideProxy {
public:
    engine::WeakRef<KarvoInputOverrider> karvoInputOverrider;

    // preOverride raises the overrider's "pre" flag instead of the normal one; both act once.
    void OverrideThrottleInput(float throttleInput, bool preOverride);
    void OverrideBrakeInput(float brakeInput, bool preOverride);
    void OverrideSteeringInput(float SteeringInput, bool preOverride);

    float GetOriginalThrottleInput() const;
    float GetOriginalBrakeInput() const;
    float GetOriginalSteeringInput() const;

    void RemapReferences(const engine::CloneMap& map);
};

} // namespace Zentavo::KARVOTranslator
