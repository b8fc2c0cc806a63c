#pragma once

#include "game/ui/garage/store/front/StoreInfoItemBase.h"

#include <string>

namespace engine {
class Text;
}

namespace Zentavo::StoreSystem {

// The price label of a store front: a blank price hides the panel.
class PriceUI final : public StoreInfoItemBase {
public:
    engine::WeakRef<engine::Text> priceText;

    void Init(const std::string& text);
    // Only the text; the panel stays as it is.
    void SetDealText(const std::string& text);

protected:
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::StoreSystem
