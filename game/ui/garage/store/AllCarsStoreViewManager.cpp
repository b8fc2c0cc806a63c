/*
 * Keeps the chosen car, its tile, its price and the show room in step. SharedData says which cars
 * are wanted, carList_Raw holds the cars that result, and carList is the part left by a race-type
 * tab. currentCarIndex and the tiles both refer to carList, so a new list needs a valid index and
 * new tiles before UpdateViews runs. Arrows, tiles and tabs change the index or list, then refresh
 * the views and request the car. On disabling, the shown car's ID goes back into SharedData for
 * the next showing.
 */
#include "game/ui/garage/store/AllCarsStoreViewManager.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabaseListHelper.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/economy/currency/Currency.h"
#include "game/foundation/audio/AudioPlayerUI_SO.h"
#include "game/foundation/constants/GlobalConstantsHolder_SO.h"
#include "game/foundation/constants/UnlockSystemConstants.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/shell/scenes/CarUnlockSceneData.h"
#include "game/shell/scenes/StoreCarListSceneEventManager.h"
#include "game/shell/ui/NavGraphGraphNodeResolver.h"
#include "game/shell/ui/SceneState.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/ui/garage/spend/SpendCurrencyButtonWithCallBack.h"
#include "game/ui/garage/store/AllCarStoreCarButton.h"
#include "game/ui/race/WhereToGetPopUp.h"

#include <algorithm>

namespace Zentavo::UI {

namespace {

// Entry i belongs to entry i of raceTypeFilterButtons and raceTypeFilterImages, so the tabs must
// be wired in this order; index 1, for example, is the DRAG tab. Those arrays have three entries
// as well, and the loops over them index this table without a check.
constexpr Common::RaceType TabTypes[] = {Common::RaceType::DRIFT, Common::RaceType::DRAG,
                                         Common::RaceType::STREET};

void PlaySecondClick() {
    if (Common::AudioPlayerUI_SO* player = Common::AudioPlayerUI_SO::Instance()) {
        player->PlayButtonClick02();
    }
}

} // namespace

// Gives nullptr for an empty list or an index outside it, so callers test the result and not the
// index. With five cars, 0 to 4 give a car and 5 gives nullptr.
CarSystem::CarDatabase_SO* AllCarsStoreViewManager::ActiveCar() const {
    if (carList.empty() || currentCarIndex < 0 || currentCarIndex >= static_cast<int>(carList.size())) {
        return nullptr;
    }
    return carList[static_cast<std::size_t>(currentCarIndex)];
}

void AllCarsStoreViewManager::FirstInit() {
    ViewManagerBase::FirstInit();
    if (engine::Button* left = leftButton.get()) {
        left->onClick.Subscribe(this, &AllCarsStoreViewManager::Left);
    }
    if (engine::Button* right = rightButton.get()) {
        right->onClick.Subscribe(this, &AllCarsStoreViewManager::Right);
    }
    if (engine::Button* blueprint = getBlueprintButton.get()) {
        blueprint->onClick.Subscribe(this, &AllCarsStoreViewManager::Blueprint);
    }
    // Both callbacks look up the active car when they are called, so one Init is enough however
    // often the player changes cars.
    if (SpendCurrencyButtonWithCallBack* buy = buyButton.get()) {
        buy->Init([this] { Buy(); }, [this] { return ActivePrice(); });
    }
    for (std::size_t i = 0; i < raceTypeFilterButtons.size(); ++i) {
        if (engine::Button* tab = raceTypeFilterButtons[i].get()) {
            // The lambda outlives the loop, so it takes its own copy of the type.
            const Common::RaceType type = TabTypes[i];
            tab->onClick.Subscribe([this, type] { FilterRaceType(type); });
        }
    }
}

void AllCarsStoreViewManager::Filter() {
    carList_Raw.clear();
    if (SharedData.overrideList) {
        carList_Raw = SharedData.overridenCarList;
    }
    const CarSystem::AllCarsDatabase_SO* catalogue = CarSystem::AllCarsDatabase_SO::Instance();
    // An empty override, like an empty filter result, falls back to the whole catalogue, so the
    // strip always has a car to show.
    if (carList_Raw.empty() && catalogue != nullptr) {
        CarSystem::Query<CarSystem::CarDatabase_SO> cars = catalogue->AllCars();
        // An override list switches the filters off, even when it is empty. Without one, the
        // filters that are set narrow each other: class and maker together leave only that maker's
        // cars of that class.
        if (!SharedData.overrideList) {
            if (SharedData.UseCarClassAsFilter) {
                cars = CarSystem::CarDatabaseListHelper::FilterByClass(cars, SharedData.CarClass);
            }
            if (SharedData.UseCarManufacturerAsFilter) {
                cars =
                    CarSystem::CarDatabaseListHelper::FilterByManufacturer(cars, SharedData.CarManufacturer);
            }
            if (SharedData.UseRaceTypeAsFilter) {
                cars = CarSystem::CarDatabaseListHelper::FilterByRaceType(cars, SharedData.RaceType);
            }
        }
        carList_Raw = cars.ToVector();
        if (carList_Raw.empty()) {
            carList_Raw = catalogue->AllCars().ToVector();
        }
    }
    // Later steps call RaceType() and ID() on the entries without a null check, so null entries
    // have to be gone by then.
    carList_Raw.erase(std::remove(carList_Raw.begin(), carList_Raw.end(), nullptr), carList_Raw.end());
}

void AllCarsStoreViewManager::OnEnableInit() {
    Filter();
    for (std::size_t i = 0; i < raceTypeFilterButtons.size(); ++i) {
        if (engine::Button* tab = raceTypeFilterButtons[i].get()) {
            const Common::RaceType type = TabTypes[i];
            // A tab is only interactable if carList_Raw has a car of its type. This depends on
            // Filter having run first.
            tab->SetInteractable(std::any_of(
                carList_Raw.begin(), carList_Raw.end(),
                [type](const CarSystem::CarDatabase_SO* car) { return car->RaceType() == type; }));
        }
    }
    carList = carList_Raw;
    RebuildTiles();
    currentCarIndex = 0;
    for (std::size_t i = 0; i < carList.size(); ++i) {
        // A car without an ID compares as an empty string, so the second test keeps it from
        // matching an empty CarIdToShow. If nothing matches, the index stays 0 and the first car
        // is shown.
        if (carList[i]->ID().value_or(std::string()) == SharedData.CarIdToShow &&
            !SharedData.CarIdToShow.empty()) {
            currentCarIndex = static_cast<int>(i);
            break;
        }
    }
    ViewManagerBase::OnEnableInit();
    UpdateViews();
    // The show room's camera goes back to its place before the car comes in.
    CarSystem::EventManager::CarShowRoomCamSet();
    ShowActiveCar();
    if (LayoutHelperManager* layout = scrollViewLayoutHelperManager.get()) {
        layout->EnableAndDisableLayoutImmediately();
    }
}

// Each tile carries its car's index in carList, which SelectIndex gets back on a tap. Tiles left
// from an earlier list would select the wrong cars, so they are all replaced.
void AllCarsStoreViewManager::RebuildTiles() {
    ClearTiles();
    engine::Transform* parent = scrollViewContent.get();
    if (parent == nullptr || !allCarStoreCarButtonPrefab) {
        return;
    }
    for (std::size_t i = 0; i < carList.size(); ++i) {
        if (AllCarStoreCarButton* tile = allCarStoreCarButtonPrefab(parent)) {
            tile->Init([this](int index) { SelectIndex(index); }, static_cast<int>(i),
                       carList[i]->CarDefaultThumbnail());
            tile->OnEnableInit();
            allCarStoreCarButtons.emplace_back(tile);
        }
    }
}

// A tile that is already gone is skipped. A live one gets the OnDisableInit that matches the
// OnEnableInit from RebuildTiles before its object is destroyed.
void AllCarsStoreViewManager::ClearTiles() {
    for (const auto& tile : allCarStoreCarButtons) {
        if (AllCarStoreCarButton* live = tile.get()) {
            live->OnDisableInit();
            engine::Object::Destroy(live->gameObject());
        }
    }
    allCarStoreCarButtons.clear();
}

// Holds one price or none. UpdateViews takes an empty list to mean that the car cannot be bought,
// and shows the blueprint button in place of the buy button.
StoreSystem::CurrencyList AllCarsStoreViewManager::ActivePrice() const {
    const CarSystem::CarDatabase_SO* car = ActiveCar();
    std::shared_ptr<StoreSystem::Currency> price = car != nullptr ? car->Price() : nullptr;
    return price ? StoreSystem::CurrencyList{price} : StoreSystem::CurrencyList{};
}

void AllCarsStoreViewManager::UpdateViews() {
    const bool hasPrice = !ActivePrice().empty();
    if (SpendCurrencyButtonWithCallBack* buy = buyButton.get()) {
        // Moving from one priced car to another finds the button still enabled, so it is disabled
        // first to keep the enable and disable calls paired.
        if (buy->Enabled()) {
            buy->OnDisableInit();
        }
        buy->gameObject()->SetActive(hasPrice);
        if (hasPrice) {
            buy->OnEnableInit();
        }
    }
    if (engine::GameObject* blueprint = getBlueprintButtonGO.get()) {
        blueprint->SetActive(!hasPrice);
    }
    carInfo.Init(ActiveCar());
    if (engine::RectTransform* frame = selectedCarFrame.get();
        frame != nullptr && currentCarIndex < static_cast<int>(allCarStoreCarButtons.size())) {
        if (AllCarStoreCarButton* tile =
                allCarStoreCarButtons[static_cast<std::size_t>(currentCarIndex)].get()) {
            frame->transform()->SetPosition(tile->transform()->position());
            frame->transform()->SetAsLastSibling();
        }
    }
}

void AllCarsStoreViewManager::ShowActiveCar() const {
    if (CarSystem::CarDatabase_SO* car = ActiveCar()) {
        Managers::StoreCarListScene::EventManager::CarSpawnRequest(car);
    }
}

void AllCarsStoreViewManager::Right() {
    if (carList.empty()) {
        return;
    }
    // The modulo wraps past the end: from index 4 of 5 cars, 5 % 5 gives 0.
    currentCarIndex = (currentCarIndex + 1) % static_cast<int>(carList.size());
    UpdateViews();
    ShowActiveCar();
    PlaySecondClick();
}

void AllCarsStoreViewManager::Left() {
    if (carList.empty()) {
        return;
    }
    const int count = static_cast<int>(carList.size());
    // The count is added first because % keeps a negative sign in C++. From index 0 of 5 cars, (0
    // + 5 - 1) % 5 gives 4, while (0 - 1) % 5 would give -1.
    currentCarIndex = (currentCarIndex + count - 1) % count;
    UpdateViews();
    ShowActiveCar();
    PlaySecondClick();
}

// Plays no sound, unlike Left and Right, because the tapped tile has already played it in its own
// OnClick. An index outside carList is ignored.
void AllCarsStoreViewManager::SelectIndex(int index) {
    if (index < 0 || index >= static_cast<int>(carList.size())) {
        return;
    }
    currentCarIndex = index;
    UpdateViews();
    ShowActiveCar();
}

// Selects from carList_Raw and not from carList, so a second tab replaces the first one's choice
// instead of narrowing it. If no car has the type, the list, the tab colours and the shown car
// stay as they are.
void AllCarsStoreViewManager::FilterRaceType(Common::RaceType raceType) {
    std::vector<CarSystem::CarDatabase_SO*> filtered;
    std::copy_if(carList_Raw.begin(), carList_Raw.end(), std::back_inserter(filtered),
                 [raceType](const CarSystem::CarDatabase_SO* car) { return car->RaceType() == raceType; });
    if (filtered.empty()) {
        return;
    }
    for (std::size_t i = 0; i < raceTypeFilterImages.size(); ++i) {
        if (engine::Image* image = raceTypeFilterImages[i].get()) {
            image->color = TabTypes[i] == raceType ? engine::Color{1.0f, 0.702f, 0.0f}
                                                   : engine::Color{0.173f, 0.204f, 0.259f};
        }
    }
    const int old = currentCarIndex;
    carList = std::move(filtered);
    // Keeps the position and not the car, wrapped into the new list: index 7 becomes 7 % 3 = 1
    // when three cars are left. The early return for an empty result also rules out a division by
    // zero here.
    currentCarIndex = old % static_cast<int>(carList.size());
    RebuildTiles();
    if (LayoutHelperManager* layout = scrollViewLayoutHelperManager.get()) {
        layout->EnableAndDisableLayoutImmediately();
    }
    UpdateViews();
    ShowActiveCar();
    PlaySecondClick();
}

void AllCarsStoreViewManager::Buy() {
    CarSystem::CarDatabase_SO* car = ActiveCar();
    const CarSystem::CarSystemConstantsHolder_SO* constants =
        CarSystem::CarSystemConstantsHolder_SO::Instance();
    if (car == nullptr || constants == nullptr || constants->unlockSystemConstants == nullptr) {
        return;
    }
    // The count depends on the car's class, stars and unlock state, so it is worked out before the
    // cards are granted.
    const int cards = constants->unlockSystemConstants->GetRequiredCardCountForNextStep(
        car->CarClass(), car->CardUnlockStatus() != Common::CardUnlockStatus::UNLOCKED, car->StarsEarned());
    CarSystem::EventManager::CarDatabaseCardEarned(car, cards);
    // The status is read after the grant, so it can reflect the new cards. Only a car that can now
    // be unlocked goes on to the unlock scene; for the others the views are refreshed in place.
    if (car->CardUnlockStatus() != Common::CardUnlockStatus::LOCKED_BUT_UNLOCKABLE) {
        UpdateViews();
        return;
    }
    const auto& scenes = Common::GlobalConstantsHolder_SO::Instance().SceneNamesDict();
    const auto scene = scenes.find(Common::SceneNames::CarUnlockScene);
    if (scene == scenes.end()) {
        return;
    }
    // The car and scene type are passed through CarUnlockSceneData, so they are set before the
    // scene change is requested.
    Managers::CarUnlockSceneData::SetCarDatabase(car);
    Managers::CarUnlockSceneData::SetCarUnlockSceneType(Managers::CarUnlockSceneDataType::Unlock);
    EventManager::GoToSceneState(SceneState(scene->second.SceneName, nullptr, true), true, true, false);
}

void AllCarsStoreViewManager::Blueprint() {
    // The data travels as std::any, so the popup has to read it back as exactly
    // WhereToGetPopUpData.
    EventManager::AddPopUpToQueue(std::string(Helper::PopUpNameStrings::WhereToGetPopUp),
                                  std::any(WhereToGetPopUpData{ActiveCar()}), false);
}

void AllCarsStoreViewManager::OnDisableInit() {
    ViewManagerBase::OnDisableInit();
    Managers::StoreCarListScene::EventManager::ReleaseSpawnedCar();
    ClearTiles();
    // ClearTiles leaves carList and the index alone, so the active car is still known here. Only
    // the ID is written and the filter fields stay, so the next showing with the same filter can
    // return to this car.
    if (const CarSystem::CarDatabase_SO* car = ActiveCar()) {
        SharedData.CarIdToShow = car->ID().value_or(std::string());
    }
    if (SpendCurrencyButtonWithCallBack* buy = buyButton.get(); buy != nullptr && buy->Enabled()) {
        buy->OnDisableInit();
    }
    carInfo.OnDisableInitInternal();
}

// The base call comes first, then each weak reference wired to a scene object is remapped one by
// one. A new reference of that kind needs its own line here.
void AllCarsStoreViewManager::RemapReferences(const engine::CloneMap& map) {
    ViewManagerBase::RemapReferences(map);
    for (auto& image : raceTypeFilterImages) {
        map.Remap(image);
    }
    for (auto& button : raceTypeFilterButtons) {
        map.Remap(button);
    }
    map.Remap(scrollViewLayoutHelperManager);
    map.Remap(scrollViewContent);
    map.Remap(leftButton);
    map.Remap(rightButton);
    map.Remap(buyButton);
    map.Remap(getBlueprintButtonGO);
    map.Remap(getBlueprintButton);
    map.Remap(selectedCarFrame);
}

} // namespace Zentavo::UI
