#pragma once

#include "game/ui/garage/store/front/StoreInfoItemBase.h"

namespace engine {
class LocalizedText;
}

namespace Zentavo::StoreSystem {

// The "x % more" badge of an offer; no deal hides it. The translated template places the
// percentage through its parameter "0".
class DealUI final : public StoreInfoItemBase {
public:
    engine::WeakRef<engine::LocalizedText> dealText;

    void Init(float percentage);

protected:
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::StoreSystem
