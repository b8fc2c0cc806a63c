#pragma once

#include "engine/reflect/Reflect.h"
#include "game/foundation/save/SaveableDatabaseRootOnly.h"

#include <string>
#include <string_view>
#include <vector>

// The garages: the player's unlocked cars stand in garages of six places each. The database keeps,
// for every garage in order, the ids of its cars in place order, saved as {"gl":[[car id,...],...]}
// and read back as a whole. A newly unlocked car goes to the first garage with a free place, or opens
// a new garage; garages never shrink. No operation here saves: callers ask for the save.

namespace Zentavo::CarSystem {

class CarDatabase_SO;

// The garage database; see the banner above.
class Garage_SO : public SaveSystem::SaveableDatabaseRootOnly<SaveSystem::SaveableScriptableObject> {
public:
    static constexpr int CarLimit = 6;
    static constexpr const char* ResourceName = "Garage_SO";
    static Garage_SO* Instance();

    using CarIdList = std::vector<std::string>;

    const std::vector<CarIdList>& GarageIndexAndCarIDListList() const { return garageIndexAndCarIDListList; }
    int GarageCount() const { return static_cast<int>(garageIndexAndCarIDListList.size()); }
    bool IsGarageChanged() const { return isGarageChanged; }
    void SetIsGarageChanged(bool changed) { isGarageChanged = changed; }

    // -1 when no garage holds the id.
    int GetGarageIndexOfCar(std::string_view carId) const;
    // The garage of the active car, -1 without one.
    int ActiveGarageIndex() const;
    // The active car's garage; empty when no garage holds the active car.
    const CarIdList& ActiveGarageCarIdList() const;
    const CarIdList* GetGarageCarsByActiveCar() const;
    // -1 when there is no active car or no garage holds it.
    int GetActiveCarIndex() const;
    // nullptr outside the active garage.
    const std::string* GetCarIdInActiveGarage(int index) const;
    const std::string* GetNextCarIdInGarageByActiveCar() const;
    const std::string* GetPreviousCarIdInGarageByActiveCar() const;
    const CarIdList* GetCarIdsInGarage(int garageIndex) const;
    bool IsNextGarageExist() const;
    bool IsPreviousGarageExist() const;

    void AddCar(const CarDatabase_SO& car);
    // Makes the first car of another, existing, non-empty garage active; any other index does nothing.
    void SetActiveGarageIndex(int garageIndex);
    // The two cars trade places; the first car becomes active. Ids that are not in the garages given
    // change nothing (logged).
    void SwapCar(const std::string& firstCarId, const std::string& secondCarId, int firstCarGarageIndex,
                 int secondCarGarageIndex, CarDatabase_SO* firstCar);

    // One empty garage, then every unlocked car in catalogue order.
    void SetToDefaultValues() override;

    static void Describe(engine::reflect::Describer<Garage_SO>& d);

private:
    CarIdList* FindPlace(int garageIndex, const std::string& carId, std::size_t& place);

    std::vector<CarIdList> garageIndexAndCarIDListList{CarIdList{}};
    bool isGarageChanged = false;
};

} // namespace Zentavo::CarSystem
