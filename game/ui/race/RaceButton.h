#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Text.h"
#include "game/shell/ui/Button_Base.h"

#include <memory>

namespace Zentavo::CarSystem {
class AllCarsDatabase_SO;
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

// The start button of the race-category view: the only way from the menus into a race.
//
// Rules of use:
//   - the category view drives it (OnEnableInit when shown, OnDisableInit when hidden) and tells it
//     whether the car meets the active race's requirements (RequirementAvailableChanged), which alone
//     sets its interactable state: a player short of the entry price may still press it;
//   - while shown it shows the entry price of the chosen category's active race and that race's
//     difficulty for the car, following the active car;
//   - a press pays the entry through the spend path and only once paid starts the race: the play is
//     counted, the category remembered as the last played one, the progress saved at the end of the
//     frame, the race, its track and the racing car written to the active-race data, the opponents
//     chosen, and the race scene loaded; a career race first queues the boss taunt, whose button
//     loads the race.
class RaceButton : public Button_Base {
public:
    engine::WeakRef<engine::Text> currencyText;
    engine::WeakRef<DifficultyUI> difficulty;

    RaceButton();
    ~RaceButton() override;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void OnClick() override;

    // The category the player chose on the map; nullptr when none was.
    virtual CarSystem::RaceCategoryListHolder_SO* RaceCategoryListHolder() const;

    virtual void SetPreRaceData();
    virtual bool CanStartRace();
    virtual void LoadRaceScene();
    virtual void BeforeRaceStart() {}
    virtual CarSystem::CarDatabase_SO* GetPlayingCar();
    virtual void SetRaceData();
    virtual void CurrencyAvailableChanged(bool available);
    virtual void RequirementAvailableChanged(bool available);
    virtual void StartRace();

    void SetDifficultyUI(CarSystem::CarDatabase_SO* playerCar);
    void CheckForBossTauntPopup();

    bool IsCurrencyAvailable() const { return isCurrencyAvailable; }
    bool IsRequirementAvailable() const { return isRequirementAvailable; }

protected:
    RaceButton(const RaceButton& other);

    void RemapReferences(const engine::CloneMap& map) override;

    InGameSystem::ActiveRaceVariablesHolder_SO* Holder() const { return activeRaceVariablesHolder; }
    CarSystem::AllCarsDatabase_SO* AllCars() const { return allCarsDatabase; }

private:
    std::unique_ptr<InGameSystem::AISetterManager> aISetterManager;
    InGameSystem::ActiveRaceVariablesHolder_SO* activeRaceVariablesHolder = nullptr;
    const CarSystem::RaceConstants_SO* raceConstants = nullptr;
    CarSystem::AllCarsDatabase_SO* allCarsDatabase = nullptr;
    std::unique_ptr<CurrencyButtonController> currencyButtonController;
    bool isCurrencyAvailable = false;
    bool isRequirementAvailable = false;
    CarSystem::CarDatabase_SO* playerCar = nullptr;
    bool listeningToCar = false;
};

} // namespace Zentavo::UI
