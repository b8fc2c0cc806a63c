/*
 * Holds the smoke, skidmark and rendering numbers of one quality level as plain stored values.
 * Describe binds names to the private fields for the reflection layer, and effects and rendering
 * read the results through const getters. There are no setters, and no getter checks, clamps or
 * combines anything, so whatever a field holds reaches its reader unchanged.
 */
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describer.h"

namespace Zentavo::Common {

// The render pipeline's global shader quality.
enum class MaterialQuality : int { Low = 1, Medium = 2, High = 4 };

// The tuning values of one graphics quality level, read by effects and rendering. Designer data.
class SettingsType_SO final : public engine::DataAsset {
public:
    int SmokePreRaceMaxParticles() const { return smokePreRaceMaxParticles; }
    int SmokeRaceMaxParticles() const { return smokeRaceMaxParticles; }
    // The eight emission rates cover three two-way choices: before or during the race, player or
    // AI, and the plain or the Distance variant. Each has its own field, with no fallback between
    // them, so tuning one leaves the other seven as they were.
    float PreRaceEmissionRateOverTimeForPlayer() const { return preRaceEmissionRateOverTimeForPlayer; }
    float PreRaceEmissionRateOverTimeDistanceForPlayer() const {
        return preRaceEmissionRateOverTimeDistanceForPlayer;
    }
    float PreRaceEmissionRateOverTimeForAI() const { return preRaceEmissionRateOverTimeForAI; }
    float PreRaceEmissionRateOverTimeDistanceForAI() const {
        return preRaceEmissionRateOverTimeDistanceForAI;
    }
    float RaceEmissionRateOverTimeForPlayer() const { return raceEmissionRateOverTimeForPlayer; }
    float RaceEmissionRateOverTimeDistanceForPlayer() const {
        return raceEmissionRateOverTimeDistanceForPlayer;
    }
    float RaceEmissionRateOverTimeForAI() const { return raceEmissionRateOverTimeForAI; }
    float RaceEmissionRateOverTimeDistanceForAI() const { return raceEmissionRateOverTimeDistanceForAI; }
    bool SkidmarksOn() const { return skidmarksOn; }
    int SmokeEmissionRate() const { return smokeEmissionRate; }
    // Inside the class this getter hides the enum of the same name, which is why the return type
    // here and the field below spell out the full namespace.
    Zentavo::Common::MaterialQuality MaterialQuality() const { return materialQuality; }
    bool UsePostProcessingVolume() const { return usePostProcessingVolume; }
    bool UseFog() const { return useFog; }

    // Being a static member, this may take pointers to the private fields. The quoted names are
    // independent of the C++ identifiers, so renaming a member does not rename what the reflection
    // layer sees.
    static void Describe(engine::reflect::Describer<SettingsType_SO>& d) {
        using S = SettingsType_SO;
        d.Field("smokePreRaceMaxParticles", "", &S::smokePreRaceMaxParticles);
        d.Field("smokeRaceMaxParticles", "", &S::smokeRaceMaxParticles);
        d.Field("preRaceEmissionRateOverTimeForPlayer", "", &S::preRaceEmissionRateOverTimeForPlayer);
        d.Field("preRaceEmissionRateOverTimeDistanceForPlayer", "",
                &S::preRaceEmissionRateOverTimeDistanceForPlayer);
        d.Field("preRaceEmissionRateOverTimeForAI", "", &S::preRaceEmissionRateOverTimeForAI);
        d.Field("preRaceEmissionRateOverTimeDistanceForAI", "", &S::preRaceEmissionRateOverTimeDistanceForAI);
        d.Field("raceEmissionRateOverTimeForPlayer", "", &S::raceEmissionRateOverTimeForPlayer);
        d.Field("raceEmissionRateOverTimeDistanceForPlayer", "",
                &S::raceEmissionRateOverTimeDistanceForPlayer);
        d.Field("raceEmissionRateOverTimeForAI", "", &S::raceEmissionRateOverTimeForAI);
        d.Field("raceEmissionRateOverTimeDistanceForAI", "", &S::raceEmissionRateOverTimeDistanceForAI);
        d.Field("skidmarksOn", "", &S::skidmarksOn);
        d.Field("smokeEmissionRate", "", &S::smokeEmissionRate);
        d.Field("materialQuality", "", &S::materialQuality);
        d.Field("usePostProcessingVolume", "", &S::usePostProcessingVolume);
        d.Field("useFog", "", &S::useFog);
    }

private:
    int smokePreRaceMaxParticles = 0;
    int smokeRaceMaxParticles = 0;
    float preRaceEmissionRateOverTimeForPlayer = 0.0f;
    float preRaceEmissionRateOverTimeDistanceForPlayer = 0.0f;
    float preRaceEmissionRateOverTimeForAI = 0.0f;
    float preRaceEmissionRateOverTimeDistanceForAI = 0.0f;
    float raceEmissionRateOverTimeForPlayer = 0.0f;
    float raceEmissionRateOverTimeDistanceForPlayer = 0.0f;
    float raceEmissionRateOverTimeForAI = 0.0f;
    float raceEmissionRateOverTimeDistanceForAI = 0.0f;
    bool skidmarksOn = false;
    int smokeEmissionRate = 0;
    // The enum starts at 1, so a zeroed value would match no enumerator; the field therefore
    // starts at a real one, unlike the zero and false defaults around it.
    Zentavo::Common::MaterialQuality materialQuality = Zentavo::Common::MaterialQuality::Medium;
    bool usePostProcessingVolume = false;
    bool useFog = false;
};

} // namespace Zentavo::Common
