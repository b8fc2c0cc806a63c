#pragma once

#include "engine/core/WeakRef.h"
#include "game/vehicle/kit/KARVO_Core.h"

class ExhaustParticleSystem;

// Nitro flames: they burn while the boost input is held and end with a puff of the empty-nitro
// particle. The first time they light, their lifetime grows from nothing in a quarter second.
class KARVO_ExhaustNitro : public KARVO_Core {
public:
    static constexpr float NitroFlameBoost = 0.75f;
    static constexpr float LifetimeGrowSeconds = 0.25f;

    KARVO_ExhaustNitro() = default;
    KARVO_ExhaustNitro(const KARVO_ExhaustNitro& other) = default;

    engine::WeakRef<ExhaustParticleSystem> nitroEmptyParticle;
    engine::WeakRef<ExhaustParticleSystem> nitroParticle;
    engine::WeakRef<KARVO_CarControllerV3> carController;
    bool isTweened = false;

    void Start() override;
    void Update() override;
    // A car copied from a template puffs its own empty-nitro particle, not the template's.
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void GrowLifetime(ExhaustParticleSystem& flames);
};
