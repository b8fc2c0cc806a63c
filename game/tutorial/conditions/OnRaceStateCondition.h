#pragma once

#include "engine/core/WeakRef.h"
#include "engine/events/ScopedSubscription.h"
#include "engine/input/InputAction.h"
#include "game/tutorial/TutorialStepCondition.h"
#include "game/tutorial/conditions/OnZentavoEventCondition.h"

#include <string>

namespace engine {
class Transform;
}

namespace Zentavo::KARVOTranslator {
class ActiveCarKARVOVariablesHolder_SO;
}

namespace Zentavo::Tutorial {

// The race's own state, for steps of the race scene. The selected race category has a next race (at
// entry).
class OnHasNextRaceCondition final : public OnZentavoEventCondition {
protected:
    engine::ScopedSubscription Listen() override { return {}; }
    void TestAtEntry() override;
};

// The active race reports every objective met (at entry).
class OnRaceWinCondition final : public OnZentavoEventCondition {
protected:
    engine::ScopedSubscription Listen() override { return {}; }
    void TestAtEntry() override;
};

// The player's car was reported entering a drift zone.
class OnEnterDriftZoneCondition final : public OnZentavoEventCondition {
protected:
    engine::ScopedSubscription Listen() override;

private:
    engine::WeakRef<engine::Transform> playerCar;
};

// Live: the engine speed of the player's car lies in the upper half of the current gear's perfect
// shift window. A gear without a window (neutral) never meets it.
class OnDragCurrentShiftInRangeCondition final : public TutorialStepCondition {
public:
    // The shift table, by asset name.
    std::string gearAndRpmData_SO;

    void OnEnableInit(TutorialStepGraph& graph) override;
    void OnDisableInit() override { values = nullptr; }
    bool IsConditionMet() override;

private:
    KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* values = nullptr;
};

// The player's input action of that name was performed since entry; with cancelOnCanceledAction its
// release makes the condition unmet again.
class OnInputCondition final : public TutorialStepCondition {
public:
    std::string _inputAction;
    bool cancelOnCanceledAction = false;

    void OnEnableInit(TutorialStepGraph& graph) override;
    void OnDisableInit() override;
    bool IsConditionMet() override { return performed; }

private:
    engine::InputAction* action = nullptr;
    engine::ScopedSubscription performedSubscription;
    engine::ScopedSubscription canceledSubscription;
    bool performed = false;
};

} // namespace Zentavo::Tutorial
