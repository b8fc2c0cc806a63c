/*
 * Turns shared drift variables into a goal bar and a display by the car. The element owns that
 * display but builds it late, whereas the variables, the race holder and the audio player are
 * plain pointers it does not own. Outside code can read the goal, the score and the display
 * through getters.
 */
#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ElementBaseUpdate.h"
#include "game/ui/race/hud/DriftProgressorHolder.h"
#include "game/ui/race/hud/DriftScoreUIOnCarManager.h"

#include <array>
#include <memory>

namespace engine {
class Slider;
class Text;
class Transform;
} // namespace engine

namespace Zentavo::Interface {
class IKarvoProxy;
}

namespace Zentavo::InGameSystem {
class ActiveRaceVariablesHolder_SO;
}

namespace Zentavo::RacingSystem::UI {

// The drift race's score: a bar filling towards the goal with the score reached, and the running
// score by the player's car (see DriftScoreUIOnCarManager). The bar moves only for gains above 0.1
// and stops once the goal is reached.
class DriftScoreUI final : public Zentavo::UI::ElementBaseUpdate {
public:
    static constexpr float MinimumGain = 0.1f;
    static constexpr float BarSeconds = 0.5f;

    // Each of these variables may stay null: reads then fall back to 1 for the multiplier and 0
    // for the others.
    Common::FloatVariable* DriftScoreMultiplier = nullptr;
    Common::FloatVariable* DriftScoreMultiplierTimer = nullptr;
    Common::FloatVariable* AngularVelY = nullptr;
    Common::FloatVariable* BaseDriftScoreVariable = nullptr;
    Common::FloatVariable* CurrentExactEarnedDriftScoreVariable = nullptr;
    // Index 0 is handed on as the left side and 1 as the right; swapping them would show the score
    // on the wrong side in a turn.
    std::array<DriftProgressorHolder, 2> driftProgressorHolderArray;
    engine::WeakRef<engine::Slider> currentDriftScoreProgressorSlider;
    engine::WeakRef<engine::Text> FinalDriftScoreText;
    engine::WeakRef<engine::Text> GoalShowText;
    InGameSystem::ActiveRaceVariablesHolder_SO* activeRaceVariablesHolder = nullptr;
    Common::AudioPlayerRace_SO* audioPlayerRace = nullptr;

    DriftScoreUI() = default;
    DriftScoreUI(const DriftScoreUI& other);

    // "5,000 pts" for a goal of 5000.
    static std::string GoalText(int goal);

    int DriftScoreGoal() const { return driftScoreGoal; }
    float CurrentDriftScore() const { return currentDriftScore; }
    // Null until the car has spawned or the race has started. The element keeps ownership.
    Zentavo::UI::DriftScoreUIOnCarManager* OnCarManager() const {
        return driftScoreWorldUIOnCarManager.get();
    }

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void UpdateInit(float deltaTime) override;

    void EventManager_OnPlayerCarSpawned(Interface::IKarvoProxy* proxy);
    void EventManager_OnRaceStarted();
    void EventManager_OnRaceEnd();
    void EventManager_OnResetCar(engine::Transform* car);
    void EventManager_OnPlayerCarUseNitro(bool on);

private:
    void BuildOnCarDisplay();

    int driftScoreGoal = 0;
    std::unique_ptr<Zentavo::UI::DriftScoreUIOnCarManager> driftScoreWorldUIOnCarManager;
    // Set once and never cleared: it marks that the display above exists.
    bool isCarSpawned = false;
    bool isRaceStarted = false;
    // The last earned score that got past MinimumGain; it can end above the goal.
    float currentDriftScore = 0.0f;
};

} // namespace Zentavo::RacingSystem::UI
