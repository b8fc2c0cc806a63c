#pragma once

#include "engine/events/ScopedSubscription.h"
#include "game/foundation/common/CarEnums.h"
#include "game/tutorial/TutorialStepCondition.h"

namespace Zentavo::Tutorial {

// The event-flag conditions: met once their event was heard since the step was entered, and met
// until the step is entered again. Each kind names its event; the ones that test something once at
// entry listen to nothing.
class OnZentavoEventCondition : public TutorialStepCondition {
public:
    void OnEnableInit(TutorialStepGraph& graph) override;
    void OnDisableInit() override { subscription.Reset(); }
    bool IsConditionMet() override { return isEventInvoked; }

protected:
    void OnEvent() { isEventInvoked = true; }
    // Subscribes to the kind's event; an empty subscription for the kinds that only test at entry.
    virtual engine::ScopedSubscription Listen() = 0;
    virtual void TestAtEntry() {}

    // Any raise of the event sets the flag.
    template <class E> engine::ScopedSubscription FlagOn(E& event) {
        using Handler = typename E::Handler;
        return event.SubscribeScoped(Handler::Keyed(this, [this](const auto&...) { OnEvent(); }));
    }

    bool isEventInvoked = false;

private:
    engine::ScopedSubscription subscription;
};

// The in-race hub's burnout before the start, game-over screen sequence, end of the pre-race
// cinematic and race start; a scene becoming ready; cards of a car, a customization item or a
// performance part earned; a part installed; a store item's rewards given.
class OnBurnoutBeforeRaceCondition final : public OnZentavoEventCondition {
protected:
    engine::ScopedSubscription Listen() override;
};

class OnGameOverCondition final : public OnZentavoEventCondition {
protected:
    engine::ScopedSubscription Listen() override;
};

class OnPreRaceCinematicFinishedCondition final : public OnZentavoEventCondition {
protected:
    engine::ScopedSubscription Listen() override;
};

class OnRaceStartCondition final : public OnZentavoEventCondition {
protected:
    engine::ScopedSubscription Listen() override;
};

class OnSceneLoadCondition final : public OnZentavoEventCondition {
protected:
    engine::ScopedSubscription Listen() override;
};

class OnCarDatabaseEarnedCondition final : public OnZentavoEventCondition {
protected:
    engine::ScopedSubscription Listen() override;
};

class OnCustomizationItemEarnedCondition final : public OnZentavoEventCondition {
protected:
    engine::ScopedSubscription Listen() override;
};

class OnPerformancePartEarnedCondition final : public OnZentavoEventCondition {
protected:
    engine::ScopedSubscription Listen() override;
};

class OnPerformancePartInstalledCondition final : public OnZentavoEventCondition {
protected:
    engine::ScopedSubscription Listen() override;
};

class OnStoreItemBoughtCondition final : public OnZentavoEventCondition {
protected:
    engine::ScopedSubscription Listen() override;
};

// An answer of a tutorial yes/no popup equal to target.
class OnTutorialYesNoCondition final : public OnZentavoEventCondition {
public:
    bool target = true;

protected:
    engine::ScopedSubscription Listen() override;
};

// The active race is of raceType (tested at entry).
class OnCurrentRaceTypeCondition final : public OnZentavoEventCondition {
public:
    Common::RaceType raceType = Common::RaceType::DRIFT;

protected:
    engine::ScopedSubscription Listen() override { return {}; }
    void TestAtEntry() override;
};

// The active race's category is of difficulty targetDiff for the selected car, as the race button
// classes it (tested at entry).
class OnCurrentRaceDifficultyCondition final : public OnZentavoEventCondition {
public:
    Common::Difficulty targetDiff = Common::Difficulty::EASY;

protected:
    engine::ScopedSubscription Listen() override { return {}; }
    void TestAtEntry() override;
};

} // namespace Zentavo::Tutorial
