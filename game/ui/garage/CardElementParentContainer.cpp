/*
 * Tells the player in words where the active car's cards stand, and passes the car on to a
 * progress bar. MessageFor picks a translation key and an optional number, SetValues translates
 * them into the text, and a layout pass follows. The container enables and disables the bar along
 * with itself. Both subscribe to star and card events separately, so the handlers here refresh
 * only the message and layout.
 */
#include "game/ui/garage/CardElementParentContainer.h"

#include "engine/core/CloneMap.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/foundation/constants/UnlockSystemConstants.h"
#include "game/foundation/text/LocalizationHelper.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"

namespace Zentavo::UI {

using CarEvents = CarSystem::EventManager;

std::pair<std::string, std::string>
CardElementParentContainer::MessageFor(const CarSystem::CarDatabase_SO& car) {
    const auto& unlock = CarSystem::CarSystemConstantsHolder_SO::Instance()->UnlockSystemConstants();
    // Subtracts all cards held from the total required: a total of 30 with 18 held gives "12". The
    // progress bar works with the count for the current step instead.
    auto left = [&](bool locked) {
        return std::to_string(
            unlock.GetTotalRequiredCardCountForNextStep(car.CarClass(), locked, car.StarsEarned()) -
            car.CardCount());
    };
    // Locked is tested before the star status, so a locked car gets the unlock message whatever
    // its star status is.
    if (car.CardUnlockStatus() == Common::CardUnlockStatus::LOCKED) {
        return {"XX_LEFT_TO_UNLOCK", left(true)};
    }
    switch (car.GetStarUpStatus()) {
    case Common::StarUpStatus::STARUP_READY:
        return {"STAR_UP_READY", ""};
    case Common::StarUpStatus::STARUP_NOT_READY:
        return {"XX_LEFT_TO_STAR_UP", left(false)};
    case Common::StarUpStatus::MAX_OUT:
        return {"MAX_OUT", ""};
    }
    // Reached for a status outside the cases above; SetValues clears the text on an empty key.
    return {"", ""};
}

void CardElementParentContainer::FirstInit() {
    // SetValues copes with no car by itself, but this check also spares the layout pass.
    if (activeCar != nullptr) {
        SetActiveCarValues();
    }
}

void CardElementParentContainer::OnEnableInit() {
    CarUI_ElementBase::OnEnableInit();
    if (CardCountProgressorUI* progress = cardCountProgressorUI.get()) {
        progress->OnEnableInit();
    }
    CarEvents::OnCarStarEarned.Subscribe(this, &CardElementParentContainer::OnCarStarEarned);
    CarEvents::OnCarDatabaseCardEarned.Subscribe(this, &CardElementParentContainer::OnCarCardEarned);
}

void CardElementParentContainer::OnDisableInit() {
    CarUI_ElementBase::OnDisableInit();
    if (CardCountProgressorUI* progress = cardCountProgressorUI.get();
        progress != nullptr && progress->Enabled()) {
        progress->OnDisableInit();
    }
    CarEvents::OnCarStarEarned.Unsubscribe(this, &CardElementParentContainer::OnCarStarEarned);
    CarEvents::OnCarDatabaseCardEarned.Unsubscribe(this, &CardElementParentContainer::OnCarCardEarned);
}

// Does the base method's work itself instead of calling it, so that the progress bar gets the car
// first. The layout pass in SetActiveCarValues then runs after both texts have changed.
void CardElementParentContainer::SetActiveCar(CarSystem::CarDatabase_SO* car, bool updateView) {
    if (CardCountProgressorUI* progress = cardCountProgressorUI.get()) {
        progress->SetActiveCar(car, updateView);
    }
    activeCar = car;
    if (updateView) {
        SetActiveCarValues();
    }
}

void CardElementParentContainer::SetActiveCarValues() {
    // The message must be written before the layout pass, so that the layout sees the new text.
    // The pass runs even when SetValues returned early.
    SetValues();
    RunLayoutManager();
}

void CardElementParentContainer::SetValues() {
    engine::Text* text = messageText.get();
    if (text == nullptr || activeCar == nullptr) {
        return;
    }
    const auto [key, left] = MessageFor(*activeCar);
    // An empty key blanks the message, an empty number means a plain translation, and otherwise
    // the number fills the translation's "0" parameter.
    if (key.empty()) {
        text->SetText("");
    } else if (left.empty()) {
        text->SetText(Common::LocalizationHelper::GetTranslation(key));
    } else {
        text->SetText(Common::LocalizationHelper::GetTranslation(key, {{"0", left}}));
    }
}

void CardElementParentContainer::RunLayoutManager() {
    if (LayoutHelperManager* layout = layoutHelperManager.get()) {
        layout->EnableAndDisableLayoutImmediately();
    }
}

void CardElementParentContainer::RemapReferences(const engine::CloneMap& map) {
    map.Remap(layoutHelperManager);
    map.Remap(messageText);
    map.Remap(cardCountProgressorUI);
}

void CardElementParentContainer::OnCarStarEarned(CarSystem::CarDatabase_SO* car) {
    if (car != nullptr && car == activeCar) {
        SetActiveCarValues();
    }
}

void CardElementParentContainer::OnCarCardEarned(CarSystem::CarDatabase_SO* car, int) {
    if (car != nullptr && car == activeCar) {
        SetActiveCarValues();
    }
}

} // namespace Zentavo::UI
