#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Text.h"
#include "game/shell/ui/PopUpBase.h"
#include "game/ui/garage/SelectCarPopUpData.h"

#include <array>
#include <string>
#include <vector>

namespace Zentavo::CarSystem {
class RaceConstants_SO;
}

namespace Zentavo::UI {

class LayoutHelperManager;
class SelectCarButton;

// The player's cars that may enter the chosen race, each with the difficulty it would face; one tap
// makes a car active. When no car qualifies the popup says how many vehicle points the race asks
// for and offers the owned car that is closest to it.
class SelectCarPopUp : public PopUpBaseWithData<SelectCarPopUpData> {
public:
    SelectCarPopUp() = default;
    SelectCarPopUp(const SelectCarPopUp& other) = default;

    // The layout each car's button is made from (content/ui/<name>.json).
    std::string selectCarButtonPrefab = "SelectCarButton";
    engine::WeakRef<engine::Transform> spawnContent;
    engine::WeakRef<LayoutHelperManager> contentLayoutHelperManager;
    // Shown with cars (0) and without (1).
    std::array<engine::WeakRef<engine::GameObject>, 2> messagesGOs;
    engine::WeakRef<engine::GameObject> noCarGO;
    engine::WeakRef<engine::Text> headerText;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    // Makes active the owned car with the most vehicle points among those meeting every demand of
    // the race but its vehicle points, then closes the popup; with no such car nothing changes.
    void SelectActiveCarByNeedUpgrade();
    void Close() { HideSelf(); }

    const std::vector<engine::WeakRef<SelectCarButton>>& Buttons() const { return selectCarButtons; }

private:
    void Fill();

    std::vector<engine::WeakRef<SelectCarButton>> selectCarButtons;
    const CarSystem::RaceConstants_SO* raceConstants = nullptr;
};

} // namespace Zentavo::UI
