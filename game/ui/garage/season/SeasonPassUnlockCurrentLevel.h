#pragma once

#include "game/shell/ui/Button_Base.h"

namespace engine {
class Text;
}

namespace Zentavo::UI {

// Skips the rest of the current season-pass level for gold, paid through the one spend path; the
// experience already gathered carries over. On the last level it does nothing.
class SeasonPassUnlockCurrentLevel final : public Button_Base {
public:
    engine::WeakRef<engine::Text> priceText;

    void OnEnableInit() override;
    void OnDisableInit() override;
    void OnClick() override;

    void Unlock();

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void SetPriceText();
};

} // namespace Zentavo::UI
