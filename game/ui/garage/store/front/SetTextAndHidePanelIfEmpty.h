#pragma once

#include "game/ui/garage/store/front/StoreInfoItemBase.h"

#include <string>
#include <string_view>

namespace engine {
class Text;
}

namespace Zentavo::StoreSystem {

// A label whose panel shows only while it has something to say.
class SetTextAndHidePanelIfEmpty final : public StoreInfoItemBase {
public:
    engine::WeakRef<engine::Text> text;

    void Init(const std::string& value) { SetText(value); }
    void SetText(const std::string& value);

    // Empty or only white space.
    static bool IsBlank(std::string_view value);

protected:
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::StoreSystem
