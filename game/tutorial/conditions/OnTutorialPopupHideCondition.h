#pragma once

#include "engine/events/ScopedSubscription.h"
#include "game/tutorial/TutorialStepCondition.h"

namespace Zentavo::Tutorial {

// Met once any tutorial popup closed since the step was entered.
class OnTutorialPopupHideCondition final : public TutorialStepCondition {
public:
    void OnEnableInit(TutorialStepGraph& graph) override;
    void OnDisableInit() override { subscription.Reset(); }
    bool IsConditionMet() override { return isPopupClosed; }

private:
    engine::ScopedSubscription subscription;
    bool isPopupClosed = false;
};

// Met once the unscaled time of the asks that reached it passed seconds: it advances only when asked,
// so placed first on its edge it measures the time the step spends ticking.
class OnWaitSecondsCondition final : public TutorialStepCondition {
public:
    float seconds = 0.0f;

    void OnEnableInit(TutorialStepGraph&) override { timer = 0.0f; }
    void OnDisableInit() override {}
    bool IsConditionMet() override;

private:
    float timer = 0.0f;
};

} // namespace Zentavo::Tutorial
