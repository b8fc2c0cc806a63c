#pragma once

#include "engine/core/WeakRef.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"
#include "game/vehicle/components/CarComponent.h"

#include <unordered_set>

namespace engine {
class Rigidbody;
}

namespace Zentavo::KARVOTranslator {
struct InRaceChallengeData;
}

namespace Zentavo::InGameSystem {

// Records for the challenges what the car does in one race: its top speed and how many different
// opponents it hit (each opponent counts once per race).
class CarChallengeDataRecorderComponent : public CarComponent, public Interface::IUpdateInit {
public:
    static constexpr const char* aiCarTag = "AICar";

    CarChallengeDataRecorderComponent() = default;
    CarChallengeDataRecorderComponent(const CarChallengeDataRecorderComponent& other) = default;

    KARVOTranslator::InRaceChallengeData* inRaceChallengeData = nullptr;

    // Takes the holder's record and starts it afresh.
    void DelayInit() override;
    void UpdateInit(float deltaTime) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    std::unordered_set<engine::WeakRef<engine::Rigidbody>> otherRigids;
};

} // namespace Zentavo::InGameSystem
