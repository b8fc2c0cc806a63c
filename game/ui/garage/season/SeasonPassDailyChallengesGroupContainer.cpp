/*
 * Adds a countdown to the daily challenge rows: the base class builds and removes the rows, and
 * this class takes the countdown text through enable, tick and disable. The timer has to be
 * assigned before OnEnableInit, which hands it to the countdown.
 */
#include "game/ui/garage/season/SeasonPassDailyChallengesGroupContainer.h"

#include "engine/core/CloneMap.h"
#include "game/foundation/time/UnbiasedTimerObject.h"
#include "game/shell/ui/widgets/CounterTimeTextSetter.h"

namespace Zentavo::UI {

void SeasonPassDailyChallengesGroupContainer::OnEnableInit() {
    SeasonPassChallengeGroupContainer::OnEnableInit();
    if (CounterTimeTextSetter* countdown = counterTimeTextSetter.get()) {
        // Handed over at each enable, so a timer that was replaced while the group was hidden is
        // picked up.
        countdown->Init(dailyChallengesTimer);
        countdown->OnEnableInit();
    }
}

void SeasonPassDailyChallengesGroupContainer::OnDisableInit() {
    SeasonPassChallengeGroupContainer::OnDisableInit();
    // The countdown can be disabled independently; the Enabled test keeps it from being disabled a
    // second time.
    if (CounterTimeTextSetter* countdown = counterTimeTextSetter.get();
        countdown != nullptr && countdown->Enabled()) {
        countdown->OnDisableInit();
    }
}

void SeasonPassDailyChallengesGroupContainer::UpdateInit(float deltaTime) {
    if (CounterTimeTextSetter* countdown = counterTimeTextSetter.get();
        countdown != nullptr && countdown->Enabled()) {
        countdown->UpdateInit(deltaTime);
    }
}

void SeasonPassDailyChallengesGroupContainer::RemapReferences(const engine::CloneMap& map) {
    SeasonPassChallengeGroupContainer::RemapReferences(map);
    map.Remap(counterTimeTextSetter);
}

} // namespace Zentavo::UI
