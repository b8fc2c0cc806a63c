#pragma once

#include "game/ui/garage/store/front/StoreInfoItemBase.h"

#include <string>

namespace engine {
class LocalizedText;
}

namespace Zentavo::StoreSystem {

// The "+ extra cash" badge of an offer; none hides it. The amount goes to the parameter "0".
class ExtraCashUI final : public StoreInfoItemBase {
public:
    engine::WeakRef<engine::LocalizedText> text;

    void Init(double extraCash);

    // The shortest text that reads back as the same number, with "." and no grouping (12.5, 300).
    static std::string InvariantNumber(double value);
    static std::string InvariantNumber(float value);

protected:
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::StoreSystem
