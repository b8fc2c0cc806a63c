/*
 * Ties each tuning number to the text key a describer knows it by. The keys are spelled out apart
 * from the member names, so renaming a member leaves its key as it was, and a new parameter needs
 * its own entry here to be described at all.
 */
#include "game/vehicle/kit/KitCarParameters.h"

#include "engine/reflect/MathTypes.h"

void KitCarParameters::Describe(engine::reflect::Describer<KitCarParameters>& d) {
    using P = KitCarParameters;
    d.Field("mass", "", &P::mass);
    d.Field("bodyCenter", "", &P::bodyCenter);
    d.Field("bodySize", "", &P::bodySize);
    d.Field("centerOfMass", "", &P::centerOfMass);
    d.Field("wheelRadius", "", &P::wheelRadius);
    d.Field("wheelWidth", "", &P::wheelWidth);
    d.Field("wheelCenterHeight", "", &P::wheelCenterHeight);
    d.Field("halfTrack", "", &P::halfTrack);
    d.Field("frontAxle", "", &P::frontAxle);
    d.Field("rearAxle", "", &P::rearAxle);
    d.Field("minEngineRPM", "", &P::minEngineRPM);
    d.Field("maxEngineRPM", "", &P::maxEngineRPM);
    d.Field("gearShiftUpRPM", "", &P::gearShiftUpRPM);
    d.Field("finalRatio", "", &P::finalRatio);
    d.Field("useNOS", "", &P::useNOS);
    d.Field("NoS", "", &P::NoS);
}
