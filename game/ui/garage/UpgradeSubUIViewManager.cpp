/*
 * Fills one upgrade type's sub-view with the active car each time it shows, and passes frame
 * updates on to the countdown. Showing looks up the upgrade screen and its card container, keeps
 * both for later shows, then pushes the car and this view's type into the widgets and the screen
 * itself. The container comes from the upgrade screen, so this view shares it with that screen.
 */
#include "game/ui/garage/UpgradeSubUIViewManager.h"

#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/shell/ui/widgets/UnbiasedTimerNewUI.h"
#include "game/ui/garage/CarStatSlidersUI.h"
#include "game/ui/garage/CardElementParentContainer.h"
#include "game/ui/garage/PerformancePartsManagerUI.h"
#include "game/ui/garage/UpgradeCarButton.h"
#include "game/ui/garage/UpgradeViewManager.h"

namespace Zentavo::UI {

void UpgradeSubUIViewManager::OnEnableInit() {
    // The upgrade screen is built before its sub-views, so it is found when a sub-view first shows.
    if (upgradeViewManager.get() == nullptr) {
        upgradeViewManager = engine::Object::FindObjectOfType<UpgradeViewManager>();
    }
    // Looked up only while the cached reference is empty, and only once the screen is known,
    // because the screen holds the container's object.
    if (UpgradeViewManager* view = upgradeViewManager.get();
        view != nullptr && cardElementParentContainer.get() == nullptr) {
        if (engine::GameObject* container = view->carCardElementParentContainer.get()) {
            cardElementParentContainer = container->GetComponent<CardElementParentContainer>();
        }
    }
    CarSystem::EventManager::SetCameraRigCamWhenUpgradeButtonClicked();
    ViewManagerBase::OnEnableInit();
    const CarSystem::AllCarsDatabase_SO* allCars = CarSystem::AllCarsDatabase_SO::Instance();
    CarSystem::CarDatabase_SO* car = allCars != nullptr ? allCars->ActiveCarDatabase() : nullptr;
    if (UpgradeCarButton* button = upgradeCarButton.get()) {
        button->SetActiveCar(car, false);
        button->SetActiveUpgradeType(carUpgradeType);
    }
    if (CarStatSlidersUI* bars = carStatSlidersUI.get()) {
        bars->SetActiveCar(car, false);
        bars->SetActiveUpgradeType(carUpgradeType);
    }
    if (UpgradeViewManager* view = upgradeViewManager.get()) {
        // The area has to be handed over before the type: SetActiveUpgradeType ends up in
        // SetButtonVisibility, which shows or hides whatever upgradeButton refers to at that
        // moment. In the reverse order it would switch the area set earlier.
        view->upgradeButton = upgradeArea;
        view->SetActiveUpgradeType(carUpgradeType);
    }
    if (PerformancePartsManagerUI* parts = performancePartsManagerUI.get()) {
        parts->Init(carUpgradeType);
    }
    if (CardElementParentContainer* container = cardElementParentContainer.get()) {
        container->SetActiveCar(car, false);
        container->OnEnableInit();
    }
}

void UpgradeSubUIViewManager::OnDisableInit() {
    ViewManagerBase::OnDisableInit();
    // The container is disabled from here by hand, just as OnEnableInit enables it by hand, and is
    // skipped when it is already disabled.
    if (CardElementParentContainer* container = cardElementParentContainer.get();
        container && container->Enabled()) {
        container->OnDisableInit();
    }
}

void UpgradeSubUIViewManager::UpdateInit(float deltaTime) {
    if (UpgradeCarButton* button = upgradeCarButton.get()) {
        // The countdown is reached through the button that owns the reference; a missing or
        // disabled one gets no tick.
        if (UnbiasedTimerNewUI* countdown = button->unbiasedTimerProxyWithUpgradeVariable.get();
            countdown != nullptr && countdown->Enabled()) {
            countdown->UpdateInit(deltaTime);
        }
    }
}

} // namespace Zentavo::UI
