#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Text.h"
#include "game/shell/ui/ElementBase.h"

#include <string>

namespace Zentavo::UI {

// A price label that sits on a button: its owner writes the price text.
class ButtonWithPrice : public ElementBase {
public:
    engine::WeakRef<engine::Text> priceText;

    void SetPriceText(const std::string& value);

protected:
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::UI
