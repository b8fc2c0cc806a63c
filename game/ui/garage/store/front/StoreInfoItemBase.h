#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

namespace engine {
class Transform;
}

namespace Zentavo::StoreSystem {

// The base of the small labels a store offer is built of: each can hide its panel (its own
// object unless another one was set).
class StoreInfoItemBase : public engine::MonoBehaviour {
public:
    engine::WeakRef<engine::Transform> panel;

    void ShowPanel(bool show);

protected:
    StoreInfoItemBase() = default;
    StoreInfoItemBase(const StoreInfoItemBase&) = default;

    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::StoreSystem
