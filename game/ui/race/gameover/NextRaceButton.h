#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/Button_Base.h"

#include <memory>

namespace engine {
class Text;
}

namespace Zentavo::CarSystem {
class CarDatabase_SO;
class RaceCategoryListHolder_SO;
class RaceConstants_SO;
} // namespace Zentavo::CarSystem

namespace Zentavo::InGameSystem {
class ActiveRaceVariablesHolder_SO;
class AISetterManager;
} // namespace Zentavo::InGameSystem

namespace Zentavo::UI {

class CurrencyButtonController;
class DifficultyUI;

// Starts the series' next race straight from the game-over screen, with the car just raced: shown
// only after a win with a race left in the series, usable while that car meets the race's
// requirements. It pays the next race's entry through the spend path and loads the race once paid.
class NextRaceButton : public Button_Base {
public:
    engine::WeakRef<engine::Text> currencyText;
    engine::WeakRef<DifficultyUI> difficulty;
    InGameSystem::ActiveRaceVariablesHolder_SO* activeRaceVariablesHolder = nullptr;

    NextRaceButton();
    ~NextRaceButton() override;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void OnClick() override;

    virtual bool CanStartRace();
    virtual void LoadRaceScene();
    virtual void BeforeRaceStart() {}
    virtual void CurrencyAvailableChanged(bool available);
    virtual void RequirementAvailableChanged(bool available);
    virtual void StartRace();

    void SetDifficultyUI();
    bool RaceWon() const { return raceWon; }
    bool IsRequirementAvailable() const { return isRequirementAvailable; }

protected:
    NextRaceButton(const NextRaceButton& other);

private:
    CarSystem::RaceCategoryListHolder_SO* Category() const;
    bool RequirementsMet() const;
    void OnActiveCarChanged(CarSystem::CarDatabase_SO* car);
    void SetRaceData();

    bool raceWon = false;
    std::unique_ptr<InGameSystem::AISetterManager> aISetterManager;
    const CarSystem::RaceConstants_SO* raceConstants = nullptr;
    std::unique_ptr<CurrencyButtonController> currencyButtonController;
    bool isCurrencyAvailable = false;
    bool isRequirementAvailable = false;
    bool listeningToCar = false;
};

} // namespace Zentavo::UI
