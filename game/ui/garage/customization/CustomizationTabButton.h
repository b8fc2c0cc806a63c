#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Zentavo::CarSystem {
class CustomizationGroup;
class CustomizationItem;
} // namespace Zentavo::CarSystem

namespace Zentavo::UI {

// A tab of the customize view holds the active car's group of its kind and the item the car wears,
// once its tab has been opened for that car.
class CustomizationTabButton final : public engine::MonoBehaviour {
public:
    CarSystem::CustomizationItem* customizationItem = nullptr;
    CarSystem::CustomizationGroup* customizationGroup = nullptr;
};

} // namespace Zentavo::UI
