/*
 * Declares the daily variant of the challenge group, which extends the row handling of its base
 * with a ticking countdown.
 */
#pragma once

#include "game/foundation/lifecycle/LifecycleInterfaces.h"
#include "game/ui/garage/season/SeasonPassChallengeGroupContainer.h"

#include <memory>

namespace Zentavo::Common {
class UnbiasedTimerObject;
}

namespace Zentavo::UI {

class CounterTimeTextSetter;

// The day's challenges, with the time until they are drawn again.
class SeasonPassDailyChallengesGroupContainer final : public SeasonPassChallengeGroupContainer,
                                                      public Interface::IUpdateInit {
public:
    engine::WeakRef<CounterTimeTextSetter> counterTimeTextSetter;
    // Assigned from outside and null when there is no challenge data. The shared ownership keeps
    // the timer alive for as long as this element holds it.
    std::shared_ptr<Common::UnbiasedTimerObject> dailyChallengesTimer;

    void OnEnableInit() override;
    void OnDisableInit() override;
    void UpdateInit(float deltaTime) override;

protected:
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::UI
