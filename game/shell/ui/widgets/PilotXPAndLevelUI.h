#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ElementBase.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Zentavo::Common {
class FloatVariable;
class IntVariable;
} // namespace Zentavo::Common

namespace Zentavo::UI {

// The player's experience bar (gained over required in this level) and level number.
class PilotXPAndLevelUI final : public ElementBase {
public:
    // The progress display: a filled image.
    engine::WeakRef<engine::Image> xpProgressor;
    engine::WeakRef<engine::Text> currentLevelText;

    void FirstInit() override;
    void OnEnableInit() override;
    void SetXPProgressorToValue(float value);

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void SetLevelValueText();

    Common::FloatVariable* currentXpVariable = nullptr;
    Common::FloatVariable* maxXpAtCurrentLevelVariable = nullptr;
    Common::IntVariable* currentLevelVariable = nullptr;
};

} // namespace Zentavo::UI
