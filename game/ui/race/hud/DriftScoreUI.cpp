/*
 * Feeds the drift race's HUD: the goal comes from the race's objective, the bar and total from the
 * exact earned score, and the display by the car from the shared drift variables. FirstInit reads
 * the goal, and the display by the car is built once, at the car's spawn or at race start,
 * whichever comes first. UpdateInit does its work only between race start and race end, and the
 * race end runs it one last time. Reset and nitro events go straight to the display by the car, if
 * it exists.
 */
#include "game/ui/race/hud/DriftScoreUI.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/foundation/audio/AudioPlayerRace_SO.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/text/LocalizationHelper.h"
#include "game/foundation/text/StringHelper.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/drift/DriftStatCalculator.h"
#include "game/race/objectives/DriftScoreObjective.h"

#include <cstdint>

namespace Zentavo::RacingSystem::UI {

namespace {
using RaceEvents = InGameSystem::Events::EventManager;
}

// A copy is a new element: the wiring is copied, the race state and the on-car display are not.
DriftScoreUI::DriftScoreUI(const DriftScoreUI& other)
    : ElementBaseUpdate(other), DriftScoreMultiplier(other.DriftScoreMultiplier),
      DriftScoreMultiplierTimer(other.DriftScoreMultiplierTimer), AngularVelY(other.AngularVelY),
      BaseDriftScoreVariable(other.BaseDriftScoreVariable),
      CurrentExactEarnedDriftScoreVariable(other.CurrentExactEarnedDriftScoreVariable),
      driftProgressorHolderArray(other.driftProgressorHolderArray),
      currentDriftScoreProgressorSlider(other.currentDriftScoreProgressorSlider),
      FinalDriftScoreText(other.FinalDriftScoreText), GoalShowText(other.GoalShowText),
      activeRaceVariablesHolder(other.activeRaceVariablesHolder), audioPlayerRace(other.audioPlayerRace) {}

std::string DriftScoreUI::GoalText(int goal) {
    return Common::StringHelper::Score(goal) + " " + Common::LocalizationHelper::GetTranslation("pts");
}

void DriftScoreUI::FirstInit() {
    const CarSystem::Race_SO_Base* race =
        activeRaceVariablesHolder != nullptr ? activeRaceVariablesHolder->RaceSo() : nullptr;
    const auto* objective =
        race != nullptr ? race->GetObjectiveByType<InGameSystem::Objective::DriftScoreObjective>() : nullptr;
    // Without a race or a drift objective the goal is 0, and UpdateInit then never moves the bar,
    // since a score of 0 already meets it.
    driftScoreGoal = objective != nullptr ? objective->TargetScore() : 0;
    if (engine::Slider* slider = currentDriftScoreProgressorSlider.get()) {
        const float minimum = slider->minValue();
        slider->SetRange(minimum, static_cast<float>(driftScoreGoal));
        slider->SetValueWithoutNotify(-(minimum * static_cast<float>(driftScoreGoal)));
    }
    if (engine::Text* goal = GoalShowText.get()) {
        goal->SetText(GoalText(driftScoreGoal));
    }
}

void DriftScoreUI::OnEnableInit() {
    ElementBaseUpdate::OnEnableInit();
    CarSystem::EventManager::OnPlayerCarSpawned.Subscribe(this,
                                                          &DriftScoreUI::EventManager_OnPlayerCarSpawned);
    RaceEvents::OnRaceStarted.Subscribe(this, &DriftScoreUI::EventManager_OnRaceStarted);
    RaceEvents::OnResetCar.Subscribe(this, &DriftScoreUI::EventManager_OnResetCar);
    RaceEvents::OnPlayerCarUseNitro.Subscribe(this, &DriftScoreUI::EventManager_OnPlayerCarUseNitro);
}

void DriftScoreUI::OnDisableInit() {
    ElementBaseUpdate::OnDisableInit();
    CarSystem::EventManager::OnPlayerCarSpawned.Unsubscribe(this,
                                                            &DriftScoreUI::EventManager_OnPlayerCarSpawned);
    RaceEvents::OnRaceStarted.Unsubscribe(this, &DriftScoreUI::EventManager_OnRaceStarted);
    RaceEvents::OnResetCar.Unsubscribe(this, &DriftScoreUI::EventManager_OnResetCar);
    RaceEvents::OnPlayerCarUseNitro.Unsubscribe(this, &DriftScoreUI::EventManager_OnPlayerCarUseNitro);
    RaceEvents::OnRaceEnd.Unsubscribe(this, &DriftScoreUI::EventManager_OnRaceEnd);
    // Ends the counter loop, which otherwise only a later SetTexts or the race end would stop.
    if (driftScoreWorldUIOnCarManager != nullptr) {
        driftScoreWorldUIOnCarManager->PlayCounterEnd();
    }
}

void DriftScoreUI::BuildOnCarDisplay() {
    // Both the spawn and the race start come here, so the second call must not replace a display
    // that already holds its fades and flags.
    if (isCarSpawned) {
        return;
    }
    const CarSystem::CarDatabase_SO* car =
        activeRaceVariablesHolder != nullptr ? activeRaceVariablesHolder->SelectedCarDatabase() : nullptr;
    const float nextMultiplierTime =
        car != nullptr ? InGameSystem::DriftStatCalculator::GetNextMultiplierTime(*car) : 1.0f;
    // Holder 0 is the left side and 1 the right. The variables and the audio player go in as raw
    // pointers that the display does not own, so they must outlive it.
    driftScoreWorldUIOnCarManager = std::make_unique<Zentavo::UI::DriftScoreUIOnCarManager>(
        BaseDriftScoreVariable, AngularVelY, nextMultiplierTime, DriftScoreMultiplierTimer,
        DriftScoreMultiplier, driftProgressorHolderArray[0], driftProgressorHolderArray[1], audioPlayerRace);
    isCarSpawned = true;
}

void DriftScoreUI::EventManager_OnPlayerCarSpawned(Interface::IKarvoProxy* /*proxy*/) {
    BuildOnCarDisplay();
    // One spawn is enough. If the element is enabled again it subscribes again, and the check in
    // BuildOnCarDisplay turns the extra call away.
    CarSystem::EventManager::OnPlayerCarSpawned.Unsubscribe(this,
                                                            &DriftScoreUI::EventManager_OnPlayerCarSpawned);
}

void DriftScoreUI::EventManager_OnRaceStarted() {
    // The car may have reported in before the HUD was up.
    BuildOnCarDisplay();
    RaceEvents::OnRaceEnd.Subscribe(this, &DriftScoreUI::EventManager_OnRaceEnd);
    isRaceStarted = true;
}

void DriftScoreUI::UpdateInit(float deltaTime) {
    // isCarSpawned is set only after the display is built, so the pointer used below is not null
    // here.
    if (!isCarSpawned || !isRaceStarted) {
        return;
    }
    driftScoreWorldUIOnCarManager->SetTexts(deltaTime);
    const float earned =
        CurrentExactEarnedDriftScoreVariable != nullptr ? CurrentExactEarnedDriftScoreVariable->Value : 0.0f;
    const float gain = earned - currentDriftScore;
    // A gain that is too small is not lost, as currentDriftScore stays put: 0.06 is skipped, but
    // 0.06 more makes 0.12 and passes. A falling score gives a negative gain and is skipped too.
    // The goal is tested against the previous score, so at 4990 of 5000 a jump to 5100 is still
    // taken, and the text shows all of it; after that nothing more is added.
    if (gain <= MinimumGain || currentDriftScore >= static_cast<float>(driftScoreGoal)) {
        return;
    }
    currentDriftScore = earned;
    if (engine::Slider* slider = currentDriftScoreProgressorSlider.get()) {
        engine::WeakRef<engine::Slider> target(slider);
        engine::TweenManager::KillTweensOf(slider);
        engine::TweenManager::To<float>([target] { return target ? target->value() : 0.0f; },
                                        [target](float value) {
                                            if (target) {
                                                target->SetValue(value);
                                            }
                                        },
                                        currentDriftScore, BarSeconds)
            .SetTarget(slider, [target] { return static_cast<bool>(target); });
    }
    if (engine::Text* final = FinalDriftScoreText.get()) {
        final->SetText(Common::StringHelper::Score(static_cast<std::int64_t>(currentDriftScore)));
    }
    if (audioPlayerRace != nullptr && driftScoreGoal > 0) {
        // The sound gets the gain as a share of the goal: 250 points of 5000 give 0.05.
        audioPlayerRace->PlayDriftBarExtend(gain / static_cast<float>(driftScoreGoal));
    }
}

void DriftScoreUI::EventManager_OnRaceEnd() {
    if (driftScoreWorldUIOnCarManager != nullptr) {
        // The order matters. The sides are hidden first, and an update with a time of 0 has a fade
        // step of 0, so they stay at alpha 0 while the last score still reaches the bar. That
        // update may start the counter loop, so the end sound follows it. isRaceStarted falls last
        // because UpdateInit returns at once without it.
        driftScoreWorldUIOnCarManager->HideBoth();
        UpdateInit(0.0f);
        driftScoreWorldUIOnCarManager->HideProgressors();
        driftScoreWorldUIOnCarManager->PlayCounterEnd();
    }
    isRaceStarted = false;
}

void DriftScoreUI::EventManager_OnResetCar(engine::Transform* /*car*/) {
    if (driftScoreWorldUIOnCarManager != nullptr) {
        // The alpha drops at once, with no fade; the next SetTexts can fade a side in again if a
        // chain is still running.
        driftScoreWorldUIOnCarManager->HideBoth();
    }
}

void DriftScoreUI::EventManager_OnPlayerCarUseNitro(bool on) {
    if (driftScoreWorldUIOnCarManager != nullptr) {
        driftScoreWorldUIOnCarManager->SetNitro(on);
    }
}

} // namespace Zentavo::RacingSystem::UI
