#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

#include <memory>

namespace engine {
class Text;
}

namespace Zentavo::StoreSystem {
class Currency;
}

namespace Zentavo::UI {

// The plain price label of the customization screen's toggles and cart lines.
class PriceUI final : public engine::MonoBehaviour {
public:
    engine::WeakRef<engine::Text> priceText;

    // The price with its currency code; an empty text for no price.
    void Init(const std::shared_ptr<StoreSystem::Currency>& currency);
    // The amount grouped by thousands, with its hundredths when it has any.
    void Init(double price);

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Show(const std::string& text);
};

} // namespace Zentavo::UI
