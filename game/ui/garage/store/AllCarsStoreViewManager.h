#pragma once

#include "engine/core/WeakRef.h"
#include "game/economy/currency/Currency.h"
#include "game/shell/ui/ViewManagerBase.h"
#include "game/ui/garage/CarInfoBaseUI.h"
#include "game/ui/garage/store/AllCarsStoreData.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Transform;
} // namespace engine

namespace Zentavo::UI {

class AllCarStoreCarButton;
class LayoutHelperManager;
class SpendCurrencyButtonWithCallBack;

// The all-cars store: leafs through the catalogue, or the part of it the shared filter asks for,
// with the chosen car standing in the show room. A car with a price is bought through the spend
// path and gets the cards its next unlock step needs; a car that can then be unlocked goes
// straight to the car-unlock scene. A car without a price shows where its cards come from.
class AllCarsStoreViewManager final : public ViewManagerBase {
public:
    using TileFactory = std::function<AllCarStoreCarButton*(engine::Transform* parent)>;

    // The filter the screens leading here write; it lives for the whole run and is not saved.
    static inline AllCarsStoreData SharedData;

    CarInfoBaseUI carInfo;
    std::array<engine::WeakRef<engine::Image>, 3> raceTypeFilterImages;
    std::array<engine::WeakRef<engine::Button>, 3> raceTypeFilterButtons;
    engine::WeakRef<LayoutHelperManager> scrollViewLayoutHelperManager;
    TileFactory allCarStoreCarButtonPrefab;
    engine::WeakRef<engine::Transform> scrollViewContent;
    engine::WeakRef<engine::Button> leftButton;
    engine::WeakRef<engine::Button> rightButton;
    engine::WeakRef<SpendCurrencyButtonWithCallBack> buyButton;
    engine::WeakRef<engine::GameObject> getBlueprintButtonGO;
    engine::WeakRef<engine::Button> getBlueprintButton;
    engine::WeakRef<engine::RectTransform> selectedCarFrame;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    CarSystem::CarDatabase_SO* ActiveCar() const;
    const std::vector<CarSystem::CarDatabase_SO*>& CarList() const { return carList; }
    int CurrentCarIndex() const { return currentCarIndex; }

    void Left();
    void Right();
    void SelectIndex(int index);
    void FilterRaceType(Common::RaceType raceType);

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Filter();
    void RebuildTiles();
    void ClearTiles();
    void UpdateViews();
    void ShowActiveCar() const;
    void Buy();
    void Blueprint();
    StoreSystem::CurrencyList ActivePrice() const;

    std::vector<engine::WeakRef<AllCarStoreCarButton>> allCarStoreCarButtons;
    std::vector<CarSystem::CarDatabase_SO*> carList_Raw;
    std::vector<CarSystem::CarDatabase_SO*> carList;
    int currentCarIndex = 0;
};

} // namespace Zentavo::UI
