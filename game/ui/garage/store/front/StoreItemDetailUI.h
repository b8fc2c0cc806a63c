#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Zentavo::StoreSystem {

// Marks the detail part of a store offer's card; it has no behaviour.
class StoreItemDetailUI final : public engine::MonoBehaviour {};

} // namespace Zentavo::StoreSystem
