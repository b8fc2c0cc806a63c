/*
 * Runs the upgrade screen: it hands the active car to its widgets, opens a first sub-view, and
 * keeps the buttons and vehicle points in line with the chosen type. Opening goes through a game
 * event sent one frame after enabling; the sub-view that shows then calls SetActiveUpgradeType
 * here, which sets the marks, buttons and points. Upgrade, part and star events refresh the same
 * displays while the screen is enabled. The active car is read anew from the catalogue each time
 * and may be null, in which case the displays stay as they are.
 */
#include "game/ui/garage/UpgradeViewManager.h"

#include "engine/ui/UIMessages.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/upgrades/CarUpgradePriceCalculator.h"
#include "game/catalogue/upgrades/CarUpgradeVariablesHolder.h"
#include "game/catalogue/upgrades/UpgradeVariable.h"
#include "game/shell/ui/SceneStateController.h"
#include "game/shell/ui/widgets/TextAnimator.h"
#include "game/ui/garage/CarUI_ElementBase.h"
#include "game/ui/garage/CarUpgradeValueHelper.h"
#include "game/ui/garage/CardElementParentContainer.h"

#include <string>

namespace Zentavo::UI {

namespace {

using CarEvents = CarSystem::EventManager;

CarSystem::CarDatabase_SO* ActiveCar() {
    const CarSystem::AllCarsDatabase_SO* allCars = CarSystem::AllCarsDatabase_SO::Instance();
    return allCars != nullptr ? allCars->ActiveCarDatabase() : nullptr;
}

void SetShown(const engine::WeakRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* alive = object.get()) {
        alive->SetActive(shown);
    }
}

// The animator wins when there is one; the text is written directly only without it, so the two
// never both set the number.
void ShowNumber(TextAnimator* animator, engine::Text* text, int value) {
    if (animator != nullptr) {
        animator->Play(value);
    } else if (text != nullptr) {
        text->SetText(std::to_string(value));
    }
}

} // namespace

void UpgradeViewManager::FirstInit() {
    ViewManagerBase::FirstInit();
    if (engine::GameObject* container = carCardElementParentContainer.get()) {
        cardElementParentContainer = container->GetComponent<CardElementParentContainer>();
    }
    if (engine::Text* current = currentVPText.get()) {
        // The animator sits on the text's own object and is optional: ShowNumber falls back to the
        // plain text when it is missing.
        currentVPTextAnimator = current->gameObject()->GetComponent<TextAnimator>();
    }
    if (engine::Text* next = nextVPText.get()) {
        nextVPTextAnimator = next->gameObject()->GetComponent<TextAnimator>();
    }
}

void UpgradeViewManager::OnEnableInit() {
    CarSystem::CarDatabase_SO* car = ActiveCar();
    // The widgets receive the car before the base class enables the view, so that step already
    // finds them set to the current car.
    for (const auto& widget : carUIs) {
        if (CarUI_ElementBase* alive = widget.get()) {
            alive->SetActiveCar(car, false);
        }
    }
    ViewManagerBase::OnEnableInit();
    engine::UIMessages::onButtonMessage.Subscribe(this, &UpgradeViewManager::OnButtonMessage);
    CarEvents::OnCarUpgraded.Subscribe(this, &UpgradeViewManager::OnCarUpgraded);
    CarEvents::OnPerformancePartInstalled.Subscribe(this, &UpgradeViewManager::OnPartInstalled);
    CarEvents::OnPerformancePartRemoved.Subscribe(this, &UpgradeViewManager::OnPartRemoved);
    CarEvents::OnCarStarEarned.Subscribe(this, &UpgradeViewManager::OnCarStarEarned);
    // A frame later, so the navigation has finished showing this view before it moves on.
    StartCoroutine(OpenCheapestTypeNextFrame());
    SetShown(triangleAnimator, true);
}

engine::Routine UpgradeViewManager::OpenCheapestTypeNextFrame() {
    co_await engine::NextFrame{1};
    // Read after the wait, so the choice rests on the car that is active when the event goes out.
    // Without a car, ENGINE is opened.
    const CarSystem::CarDatabase_SO* car = ActiveCar();
    const Common::CarUpgradeType cheapest =
        car != nullptr ? CarSystem::CarDatabaseHelper::GetLowestPriceCarUpgradeType(*car)
                       : Common::CarUpgradeType::ENGINE;
    // The type travels as its number: an enum value of 2 gives "OpenUPG_2". Changing the prefix or
    // the enum's order changes the event names that listeners have to match.
    engine::UIMessages::SendGameEvent(OpenUpgradeEventPrefix + std::to_string(static_cast<int>(cheapest)));
}

void UpgradeViewManager::OnDisableInit() {
    ViewManagerBase::OnDisableInit();
    // Drops an opening still waiting for its frame; otherwise a screen hidden at once would send
    // the event and open a sub-view after it had gone.
    StopAllCoroutines();
    engine::UIMessages::onButtonMessage.Unsubscribe(this, &UpgradeViewManager::OnButtonMessage);
    CarEvents::OnCarUpgraded.Unsubscribe(this, &UpgradeViewManager::OnCarUpgraded);
    CarEvents::OnPerformancePartInstalled.Unsubscribe(this, &UpgradeViewManager::OnPartInstalled);
    CarEvents::OnPerformancePartRemoved.Unsubscribe(this, &UpgradeViewManager::OnPartRemoved);
    CarEvents::OnCarStarEarned.Unsubscribe(this, &UpgradeViewManager::OnCarStarEarned);
    SetShown(triangleAnimator, false);
}

void UpgradeViewManager::SetActiveUpgradeType(Common::CarUpgradeType type) {
    // Set before the refresh below, because SetVehiclePointLine takes the type from this field
    // rather than from an argument.
    activeCarUpgradeType = type;
    for (std::size_t index = 0; index < selectedTypeMarks.size(); ++index) {
        SetShown(selectedTypeMarks[index], index == static_cast<std::size_t>(type));
    }
    SetButtonVisibility(type);
    SetVehiclePointLine();
}

void UpgradeViewManager::SetButtonVisibility(Common::CarUpgradeType type) {
    const CarSystem::CarDatabase_SO* car = ActiveCar();
    if (car == nullptr) {
        return;
    }
    const CarSystem::CarUpgradeState state =
        car->GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(type).GetCarUpgradeState();
    const bool ready = car->GetStarUpStatus() == Common::StarUpStatus::STARUP_READY;
    // Stopped means no stage can be bought now: the car needs a star first, or the type is at its
    // top.
    const bool stopped =
        state == CarSystem::CarUpgradeState::StarUpRequired || state == CarSystem::CarUpgradeState::MaxOut;
    // Available without a ready star-up shows the upgrade area and the triangle. StarUpRequired
    // shows only the card standing until the star-up is ready, then the star-up button and the
    // triangle instead. MaxOut keeps the card standing in both cases, with the star-up button and
    // triangle added when ready. In a state other than these three, such as a stage being fitted,
    // the upgrade area stays but the triangle goes, unless a star-up is ready.
    SetShown(upgradeButton, !stopped && !ready);
    SetShown(starUpButton, ready);
    SetShown(triangleAnimator, state == CarSystem::CarUpgradeState::Available || ready);
    SetShown(carCardElementParentContainer,
             state == CarSystem::CarUpgradeState::MaxOut ||
                 (state == CarSystem::CarUpgradeState::StarUpRequired && !ready));
    // Laid out last, once the container's visibility for the new state is settled.
    if (CardElementParentContainer* container = cardElementParentContainer.get()) {
        container->RunLayoutManager();
    }
}

void UpgradeViewManager::SetVehiclePointLine() {
    const CarSystem::CarDatabase_SO* car = ActiveCar();
    if (car == nullptr) {
        return;
    }
    const auto& holder = car->GetCarUpgradeVariablesHolder();
    const float points = holder.GetVehiclePoint();
    const float gain = CarUpgradeValueHelper::GetEffectValueOnVP(holder, activeCarUpgradeType);
    ShowNumber(currentVPTextAnimator.get(), currentVPText.get(), static_cast<int>(points));
    // The gain is added before the fraction is cut, so the two numbers can differ by more than the
    // whole part of the gain: 100.6 points with a gain of 5.6 show as 100 and 106.
    ShowNumber(nextVPTextAnimator.get(), nextVPText.get(), static_cast<int>(points + gain));
}

void UpgradeViewManager::BackFromUpgrade() {
    CarEvents::UpgradeBackButtonClicked();
}

void UpgradeViewManager::OnButtonMessage(const engine::ButtonMessage& message) {
    // Button messages arrive here for other buttons too, so the name picks out the back button.
    if (message.buttonName == SceneStateController::BackButtonName) {
        BackFromUpgrade();
    }
}

void UpgradeViewManager::OnCarUpgraded(CarSystem::CarDatabase_SO*, Common::CarUpgradeType type) {
    SetButtonVisibility(type);
    SetVehiclePointLine();
}

void UpgradeViewManager::OnPartInstalled(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType, int,
                                         CarSystem::PerformancePart*) {
    // The line shows the active car's points alone, so parts fitted to other cars are passed over.
    // The buttons are left as they are, since they depend on the upgrade state and star-up status.
    if (car != nullptr && car == ActiveCar()) {
        SetVehiclePointLine();
    }
}

void UpgradeViewManager::OnPartRemoved(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType, int) {
    if (car != nullptr && car == ActiveCar()) {
        SetVehiclePointLine();
    }
}

void UpgradeViewManager::OnCarStarEarned(CarSystem::CarDatabase_SO*) {
    // A star can change both the star-up status and the type's state, so the buttons are chosen
    // again for the type on show, along with the points.
    SetButtonVisibility(activeCarUpgradeType);
    SetVehiclePointLine();
}

} // namespace Zentavo::UI
