/*
 * Binds a car card to the children of its layout object, fills it for one car and answers its two
 * buttons. Attach looks the children up by path, and a path that isn't found leaves an empty
 * reference that later code skips. Init stores the car and sets goUpgradeView, which picks both
 * the target given to the navigation button and the branch OnCardClick takes. Init has to run with
 * a car before the card is enabled: without one, OnEnableInit hides the card and both click
 * handlers return at once.
 */
#include "game/ui/garage/CarCardInOwnedCars.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/Garage_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/upgrades/CarUpgradeVariablesHolder.h"
#include "game/catalogue/upgrades/UpgradeVariable.h"
#include "game/foundation/audio/AudioPlayerUI_SO.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/ui/GoToViewButton.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/shell/ui/widgets/SpriteUIAddressableAtlas.h"
#include "game/ui/garage/CardCountProgressorUI.h"
#include "game/ui/garage/store/AllCarsStoreViewManager.h"
#include "game/ui/race/WhereToGetPopUp.h"

namespace Zentavo::UI {

namespace {

// Init casts 0 to 5 to Common::CarUpgradeType, so this count has to stay in step with that enum.
constexpr int UpgradeTypeCount = 6;
// Attach looks for the children Star0 to Star5 under "Stars"; a layout with more stars needs a
// higher count here.
constexpr int StarCount = 6;

engine::GameObject* ChildObject(engine::GameObject& root, const std::string& path) {
    engine::Transform* found = root.transform()->Find(path);
    return found != nullptr ? found->gameObject() : nullptr;
}

// Null can mean that the child is missing or that it lacks the component; callers treat both
// alike.
template <class T> T* ChildAt(engine::GameObject& root, const std::string& path) {
    engine::GameObject* object = ChildObject(root, path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// A reference that was never filled, or whose object is gone, is passed over, so callers need no
// checks of their own.
void Show(const engine::WeakRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.get()) {
        live->SetActive(shown);
    }
}

} // namespace

CarCardInOwnedCars* CarCardInOwnedCars::Attach(engine::GameObject& object) {
    auto* card = object.AddComponent<CarCardInOwnedCars>();
    card->carInfoBaseUI.carNameText = ChildAt<engine::Text>(object, "Name");
    if (engine::GameObject* picture = ChildObject(object, "Picture")) {
        auto* atlas = picture->AddComponent<SpriteUIAddressableAtlas>();
        atlas->image = picture->GetComponent<engine::Image>();
        card->carInfoBaseUI.carImage = atlas;
    }
    card->availableCardCountParent = ChildObject(object, "Cards");
    card->startsParent = ChildObject(object, "Stars");
    for (int star = 0; star < StarCount; ++star) {
        // A missing star is still added, as an empty reference, so that the position in starImages
        // stays equal to the star's number. CarInfoBaseUI::SetStars relies on that position and
        // skips the empty entries.
        card->carInfoBaseUI.starManager.starImages.emplace_back(
            ChildAt<engine::Image>(object, "Stars/Star" + std::to_string(star)));
    }
    card->lockedButHasCardsBG = ChildObject(object, "LockedWithCards");
    card->lockedAndHasNoCardsBG = ChildObject(object, "LockedNoCards");
    card->lockImage = ChildObject(object, "Lock");
    card->carUpgradableIcon = ChildObject(object, "Upgradable");
    // The bar carries the progress component, but its count text is a sibling under "Cards", so
    // that path starts from the card and not from the bar.
    if (engine::GameObject* bar = ChildObject(object, "Cards/Bar")) {
        auto* progress = bar->AddComponent<CardCountProgressorUI>();
        progress->slider = bar->GetComponent<engine::Slider>();
        progress->cardCountText = ChildAt<engine::Text>(object, "Cards/Count");
        card->cardCountProgressorUI = progress;
    }
    auto* navigation = object.AddComponent<GoToViewButton>();
    navigation->button = object.GetComponent<engine::Button>();
    card->goToViewButton = navigation;
    if (auto* button = object.GetComponent<engine::Button>()) {
        button->onClick.Subscribe(engine::WeakRef<CarCardInOwnedCars>(card),
                                  &CarCardInOwnedCars::OnCardClick);
    }
    if (auto* whereToGet = ChildAt<engine::Button>(object, "WhereToGet")) {
        whereToGet->onClick.Subscribe(engine::WeakRef<CarCardInOwnedCars>(card),
                                      &CarCardInOwnedCars::OnWhereToGetThisCardButtonClicked);
    }
    return card;
}

// Null is stored as well, which turns the card off for OnEnableInit and the click handlers, while
// the texts and pictures of an earlier car stay as they were.
void CarCardInOwnedCars::Init(CarSystem::CarDatabase_SO* car) {
    carDatabase = car;
    if (car == nullptr) {
        return;
    }
    carInfoBaseUI.Init(car);
    // The status is read once here and kept. If the car is unlocked later, Init has to run again
    // before the card leads to the upgrades.
    goUpgradeView = car->CardUnlockStatus() == Common::CardUnlockStatus::UNLOCKED;
    if (GoToViewButton* navigation = goToViewButton.get()) {
        // Scene and button data are chosen by the same flag and must agree: a LOCKED car gets the
        // Store scene with "AllCars" in category "Store", an UNLOCKED one gets Main_Menu with
        // "Upgrade" in "Main Menu".
        const ButtonData& target = goUpgradeView ? upgradeViewButtonData : storeViewButtonData;
        navigation->SetNextSceneName(goUpgradeView ? Common::SceneNames::Main_Menu
                                                   : Common::SceneNames::Store);
        navigation->SetButtonCategoryAndName(target.buttonCategory, target.buttonName);
    }
    SetLockDisplay();
    // Hidden before the early return below, so a card filled again for a car without cards doesn't
    // keep the icon of the previous car.
    Show(carUpgradableIcon, false);
    if (car->CardCount() <= 0) {
        // No cards at all: nothing to count or to upgrade yet.
        return;
    }
    if (CardCountProgressorUI* progress = cardCountProgressorUI.get()) {
        progress->SetActiveCar(car, false);
    }
    bool upgradable = false;
    for (int type = 0; type < UpgradeTypeCount; ++type) {
        // One type in the Available state is enough; once it is found, the short circuit skips the
        // lookup for the remaining types.
        upgradable =
            upgradable || car->GetCarUpgradeVariablesHolder()
                                  .GetUpgradeVariableByType(static_cast<Common::CarUpgradeType>(type))
                                  .GetCarUpgradeState() == CarSystem::CarUpgradeState::Available;
    }
    Show(carUpgradableIcon, upgradable);
}

// Reads carDatabase without a check, so it may run only after Init has ruled out null. A LOCKED
// car with 3 cards shows the with-cards background, the count and the stars but no lock; with 0
// cards it shows the no-cards background and the lock, and the count and stars are hidden.
void CarCardInOwnedCars::SetLockDisplay() {
    const bool hasCards = carDatabase->CardCount() > 0;
    switch (carDatabase->CardUnlockStatus()) {
    case Common::CardUnlockStatus::UNLOCKED:
        Show(lockedButHasCardsBG, false);
        Show(lockedAndHasNoCardsBG, false);
        Show(lockImage, false);
        Show(availableCardCountParent, true);
        Show(startsParent, true);
        break;
    case Common::CardUnlockStatus::LOCKED:
        Show(lockedButHasCardsBG, hasCards);
        Show(lockedAndHasNoCardsBG, !hasCards);
        Show(lockImage, !hasCards);
        Show(availableCardCountParent, hasCards);
        Show(startsParent, hasCards);
        break;
    // Any other status leaves the objects as they last were.
    default:
        break;
    }
}

void CarCardInOwnedCars::OnEnableInit() {
    ElementBase::OnEnableInit();
    // The progress bar is enabled only when there is a car for it to count.
    if (CardCountProgressorUI* progress = cardCountProgressorUI.get();
        progress != nullptr && carDatabase != nullptr) {
        progress->OnEnableInit();
    }
    // A card that never got a car takes itself off the list instead of showing an empty layout.
    if (carDatabase == nullptr) {
        gameObject()->SetActive(false);
    }
    for (const auto& layout : layoutHelperManagers) {
        if (LayoutHelperManager* live = layout.get()) {
            live->EnableAndDisableLayoutImmediately();
        }
    }
}

void CarCardInOwnedCars::OnDisableInit() {
    ElementBase::OnDisableInit();
    carInfoBaseUI.OnDisableInitInternal();
    // OnEnableInit may have skipped the bar, so it is disabled only if it was really enabled.
    if (CardCountProgressorUI* progress = cardCountProgressorUI.get();
        progress != nullptr && progress->Enabled()) {
        progress->OnDisableInit();
    }
}

void CarCardInOwnedCars::OnCardClick() {
    if (carDatabase == nullptr) {
        return;
    }
    if (goUpgradeView) {
        CarSystem::Garage_SO* garage = CarSystem::Garage_SO::Instance();
        // The index is taken before SetActiveCar because making a car active can move the garage
        // to another index, and the comparison below needs the old value. The -1 is only a filler:
        // without a garage the comparison is not reached.
        const int before = garage != nullptr ? garage->ActiveGarageIndex() : -1;
        if (CarSystem::AllCarsDatabase_SO* allCars = CarSystem::AllCarsDatabase_SO::Instance()) {
            allCars->SetActiveCar(carDatabase);
        }
        if (garage != nullptr && garage->ActiveGarageIndex() != before) {
            // The garage scene shows one garage at a time: the upgrade view opens with the car's.
            EventManager::GoToViewWithButton(Common::SceneNames::Main_Menu,
                                             upgradeViewButtonData.buttonCategory,
                                             upgradeViewButtonData.buttonName);
        }
        if (auto* audio = Common::AudioPlayerUI_SO::Instance()) {
            audio->PlayButtonClick02();
        }
        // Leaves the store filter below untouched, since an unlocked car doesn't go to the store.
        return;
    }
    // SharedData is static and outlives this card, so the filters not wanted here are switched off
    // and the override list is emptied; otherwise settings from an earlier use would still narrow
    // the list. What remains is the car's class, with its id as the car to show.
    AllCarsStoreData& filter = AllCarsStoreViewManager::SharedData;
    filter.CarIdToShow = carDatabase->IdText();
    filter.UseCarClassAsFilter = true;
    filter.CarClass = carDatabase->CarClass();
    filter.UseCarManufacturerAsFilter = false;
    filter.UseRaceTypeAsFilter = false;
    filter.overrideList = false;
    filter.overridenCarList.clear();
    if (auto* analytics = Analytics::AnalyticsManager::Instance()) {
        analytics->LogButtonClick(Analytics::AnalyticsScreenType::blueprints, "car_click");
        analytics->LogGarageBlueprint(carDatabase->IdText());
    }
}

void CarCardInOwnedCars::OnWhereToGetThisCardButtonClicked() {
    if (carDatabase == nullptr) {
        return;
    }
    // The data travels in a std::any, so the receiver has to cast it to exactly
    // WhereToGetPopUpData; the type must change on both sides together.
    EventManager::AddPopUpToQueue(std::string(Helper::PopUpNameStrings::WhereToGetPopUp),
                                  std::any(WhereToGetPopUpData{carDatabase}), false);
}

} // namespace Zentavo::UI
