/*
 * Shows a car on a reward card and, on a tap, queues the popup that tells where to get its cards.
 * The tap is subscribed while the element is enabled, and Init supplies the car.
 */
#include "game/ui/garage/CarCardAddUI.h"

#include "game/economy/cards/CarCard.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/ui/race/WhereToGetPopUp.h"
#include "game/ui/rewards/RewardCardUI.h"

#include <memory>

namespace Zentavo::UI {

void CarCardAddUI::OnEnableInit() {
    ElementBase::OnEnableInit();
    if (engine::Button* own = button.get()) {
        own->onClick.Subscribe(this, &CarCardAddUI::OnClick);
    }
}

void CarCardAddUI::OnDisableInit() {
    ElementBase::OnDisableInit();
    if (engine::Button* own = button.get()) {
        own->onClick.Unsubscribe(this, &CarCardAddUI::OnClick);
    }
}

void CarCardAddUI::Init(CarSystem::CarDatabase_SO* car) {
    // Stored before the card is looked up, so a tap works even without a reward card. The pointer
    // is not owned here.
    carDatabase = car;
    if (RewardCardUI* card = rewardCard.get()) {
        // No count: the card stands for the car, not for cards won.
        card->Init(std::make_shared<StoreSystem::CarCard>(-1, 1.0f, car));
    }
}

void CarCardAddUI::OnClick() {
    if (carDatabase == nullptr) {
        return;
    }
    // The payload travels as std::any, so the receiver must cast to exactly WhereToGetPopUpData.
    EventManager::AddPopUpToQueue(std::string(Helper::PopUpNameStrings::WhereToGetPopUp),
                                  std::any(WhereToGetPopUpData{carDatabase}), false);
}

} // namespace Zentavo::UI
