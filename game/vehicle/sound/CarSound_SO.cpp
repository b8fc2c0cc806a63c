/*
 * Describes the car sound asset to the engine's reflection: its sound name, curve references,
 * volume and nested drift revving data.
 */
#include "game/vehicle/sound/CarSound_SO.h"

#include "engine/reflect/Reflect.h"
#include "game/foundation/variables/AnimationCurve_SO.h"

namespace Zentavo::CarSystem {

void CarSound_SO::Describe(engine::reflect::Describer<CarSound_SO>& d) {
    d.Field("soundName", "", &CarSound_SO::soundName);
    d.Field("driftingCurve", "", &CarSound_SO::driftingCurve);
    d.Field("streetAndDriftCurve", "", &CarSound_SO::streetAndDriftCurve);
    d.Field("dragCurve", "", &CarSound_SO::dragCurve);
    // Same value as the member's initialiser; the two change together.
    d.Field("volume", "", &CarSound_SO::volume).Default(1.0f);
    d.Field("audioWhileDriftingData", "", &CarSound_SO::audioWhileDriftingData);
}

} // namespace Zentavo::CarSystem
