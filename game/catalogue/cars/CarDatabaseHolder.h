#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Zentavo::CarSystem {

class CarDatabase_SO;

// On every car instance in a scene: the catalogue car it stands for. When enabled, the car's
// RuntimeTransform becomes this instance's transform.
class CarDatabaseHolder : public engine::MonoBehaviour {
public:
    CarDatabase_SO* CarDatabaseSO() const { return _carDatabase; }
    void SetCarDatabaseSO(CarDatabase_SO* car) { _carDatabase = car; }

    void OnEnable() override;

private:
    CarDatabase_SO* _carDatabase = nullptr;
};

} // namespace Zentavo::CarSystem
