/*
 * Shows a locked garage's number and, on a tap, starts a tutorial node with the count of cars
 * still needed.
 */
#include "game/ui/garage/LockedGarageButton.h"

#include "engine/core/CloneMap.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/Garage_SO.h"
#include "game/foundation/events/CommonEventManager.h"

#include <string>

namespace Zentavo::UI {

void LockedGarageButton::Init(int garageIndex) {
    index = garageIndex;
    if (engine::Text* label = text.get()) {
        label->SetText(std::to_string(garageIndex + 1));
        label->color = engine::Color(1.0f, 1.0f, 1.0f, LockedNumberAlpha);
    }
}

// With a limit of 6, index 2 and 10 unlocked cars give 2 * 6 + 1 - 10 = 3. The result is not
// clamped, so it reaches zero or less once enough cars are unlocked.
int LockedGarageButton::RequiredCars(int garageIndex, int unlockedCars) {
    // Garage n (counted from 0) opens with its first car, car number 6n + 1.
    return garageIndex * CarSystem::Garage_SO::CarLimit + 1 - unlockedCars;
}

void LockedGarageButton::OnClick() {
    Button_Base::OnClick();
    const CarSystem::AllCarsDatabase_SO* allCars = CarSystem::AllCarsDatabase_SO::Instance();
    // Without a database the count is 0, so the full requirement is reported.
    const int unlocked = allCars != nullptr ? static_cast<int>(allCars->GetUnlockedCars().Count()) : 0;
    Common::EventManager::TriggerManualTutorial(
        TutorialNodeName, {{"required_car", std::to_string(RequiredCars(index, unlocked))},
                           {"index", std::to_string(index + 1)}});
}

void LockedGarageButton::RemapReferences(const engine::CloneMap& map) {
    Button_Base::RemapReferences(map);
    map.Remap(text);
}

} // namespace Zentavo::UI
