#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "game/catalogue/garage/InstantiatePosID.h"

#include <memory>
#include <string>
#include <vector>

namespace Zentavo::Helper {
class AddressableInstantiateHelper;
}

namespace Zentavo::CarSystem {

class Garage_SO;
class InstantiatePosHolder;

// Loads the cars of the garage that holds the active car onto the parking spots, in the garage's
// place order, and announces when every one of them stands (at once when no garage holds the
// active car). Cars may finish loading in any order; more cars than spots all go to the first spot.
class InstantiateCarsInGarage : public engine::MonoBehaviour {
public:
    InstantiateCarsInGarage();
    InstantiateCarsInGarage(const InstantiateCarsInGarage& other);
    ~InstantiateCarsInGarage() override;

    std::vector<engine::WeakRef<InstantiatePosID>> instantiatePositions;
    Garage_SO* garageSO = nullptr;
    std::vector<std::unique_ptr<Helper::AddressableInstantiateHelper>> instantiateCarHelperList;
    int loadedCarCount = 0;

    void StartInit(const InstantiatePosHolder& holder);
    void InstantiateSavedCarsInGarage();
    void InstantiateCar(const std::string& carID);
    InstantiatePosID* GetNextEmptyInstantiatePosition() const;
    // Gives every placed car back (the instances go a frame later).
    void OnDisableInit();

private:
    void OnCarInstantiated(engine::GameObject* instance, const std::string& carID);
};

} // namespace Zentavo::CarSystem
