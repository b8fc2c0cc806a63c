#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/shell/ui/PopUpBase.h"
#include "game/ui/garage/CarCardInGarageIsFullPopUp.h"
#include "game/ui/garage/GarageMoveYourCarPopUpData.h"

#include <vector>

namespace Zentavo::CarSystem {
class AllCarsDatabase_SO;
class Garage_SO;
} // namespace Zentavo::CarSystem

namespace Zentavo::UI {

// The cars of the garage a car moves to: tapping one swaps the two cars' places. A move is always
// a swap, also into a garage with free places.
class GarageIsFullPopUp : public PopUpBaseWithData<GarageIsFullPopUpData> {
public:
    GarageIsFullPopUp() = default;
    GarageIsFullPopUp(const GarageIsFullPopUp& other) = default;

    CarSystem::Garage_SO* garage_SO = nullptr;
    std::vector<engine::WeakRef<engine::GameObject>> emptyGOs;
    std::vector<engine::WeakRef<CarCardInGarageIsFullPopUp>> carCards;
    engine::WeakRef<engine::Text> headerText;
    engine::WeakRef<engine::GameObject> selectedCarFrame;
    int activeCarCount = 0;
    CarSystem::AllCarsDatabase_SO* allCarsDatabase_SO = nullptr;

    void FirstInit() override;
    // Closes the popup (its close button).
    void Close() { HideSelf(); }
    void OnDisableInit() override;

private:
    void ShowCards(const GarageIsFullPopUpData& data);
};

} // namespace Zentavo::UI
