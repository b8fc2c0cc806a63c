#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ElementBase.h"

namespace engine {
class Slider;
class Text;
} // namespace engine

namespace Zentavo::UI {

// The level the player is on, the next one, and the experience between them.
class SeasonPassUnlockLevelContainer final : public ElementBase {
public:
    engine::WeakRef<engine::Text> preLevelText;
    engine::WeakRef<engine::Text> nextLevelText;
    engine::WeakRef<engine::Slider> slider;
    engine::WeakRef<engine::Text> xpText;

    void OnEnableInit() override;
    void OnDisableInit() override;

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void SetTexts();
    void SetXp();
};

} // namespace Zentavo::UI
