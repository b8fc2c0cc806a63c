/*
 * Shows the player's progress through the current level as a bar fill and the level as a number.
 * FirstInit fetches the shared level variables, and OnEnableInit reads them, so it relies on
 * FirstInit having run. The values are read once per enable; nothing here listens for later
 * changes.
 */
#include "game/shell/ui/widgets/PilotXPAndLevelUI.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/foundation/variables/IntVariable.h"

#include <string>

namespace Zentavo::UI {

void PilotXPAndLevelUI::FirstInit() {
    ElementBase::FirstInit();
    const Common::PlayerLevelData& level = Common::GlobalVariablesHolder_SO::Instance().GetPlayerLevelData();
    currentXpVariable = level.XpGainedInThisLevel();
    maxXpAtCurrentLevelVariable = level.XpRequiredForNextLevel();
    currentLevelVariable = level.CurrentLevel();
}

void PilotXPAndLevelUI::OnEnableInit() {
    ElementBase::OnEnableInit();
    // A missing variable counts as zero. With 150 gained of 200 required the bar is filled to
    // 0.75.
    const float gained = currentXpVariable != nullptr ? currentXpVariable->Value : 0.0f;
    const float required = maxXpAtCurrentLevelVariable != nullptr ? maxXpAtCurrentLevelVariable->Value : 0.0f;
    // A level that asks for no experience shows an empty bar rather than a division by zero.
    SetXPProgressorToValue(required > 0.0f ? gained / required : 0.0f);
    SetLevelValueText();
}

// Expects a fraction where 1 is a full bar; the value is handed on without clamping.
void PilotXPAndLevelUI::SetXPProgressorToValue(float value) {
    if (engine::Image* bar = xpProgressor.get()) {
        bar->SetFillAmount(value);
    }
}

void PilotXPAndLevelUI::SetLevelValueText() {
    if (engine::Text* text = currentLevelText.get()) {
        text->SetText(std::to_string(currentLevelVariable != nullptr ? currentLevelVariable->Value : 0));
    }
}

// Only the two widgets are remapped to the clone's own. The variables belong to the global holder,
// not to the cloned hierarchy.
void PilotXPAndLevelUI::RemapReferences(const engine::CloneMap& map) {
    ElementBase::RemapReferences(map);
    map.Remap(xpProgressor);
    map.Remap(currentLevelText);
}

} // namespace Zentavo::UI
