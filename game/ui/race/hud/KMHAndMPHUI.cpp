/*
 * Shows the speed variable as a whole number next to its unit. Enabling shows both texts and
 * writes the unit label; each update then converts the speed and rewrites the value text only if
 * the number differs from the last one written.
 */
#include "game/ui/race/hud/KMHAndMPHUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/foundation/text/LocalizationHelper.h"
#include "game/foundation/text/StringHelper.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/FloatVariable.h"

#include <algorithm>

namespace Zentavo::UI {

int KMHAndMPHUI::ShownSpeed(float kmh, bool kilometres) {
    const float value = kilometres ? kmh : kmh * MilesPerKilometre;
    // The cast drops the fraction instead of rounding: 120 km/h is 74.4 in miles and shows 74.
    // Negative results are raised to 0.
    return std::max(0, static_cast<int>(value));
}

std::string KMHAndMPHUI::SpeedText(int shownSpeed) {
    return Common::StringHelper::GetCached3Digits(shownSpeed);
}

bool KMHAndMPHUI::IsKilometres() const {
    return isKMH == nullptr || isKMH->Value;
}

void KMHAndMPHUI::OnEnableInit() {
    ElementBaseUpdate::OnEnableInit();
    SetShown(true);
    if (engine::Text* label = kmhLabelText.get()) {
        label->SetText(Common::LocalizationHelper::GetTranslation(IsKilometres() ? "KMH" : "MPH"));
    }
}

void KMHAndMPHUI::OnDisableInit() {
    ElementBaseUpdate::OnDisableInit();
    SetShown(false);
}

void KMHAndMPHUI::UpdateInit(float /*deltaTime*/) {
    const int shown = ShownSpeed(speedVariable != nullptr ? speedVariable->Value : 0.0f, IsKilometres());
    // The stored value starts at -1, which ShownSpeed can't return, so the first update writes the
    // text even at standstill.
    if (shown == _oldSpeedValue) {
        return;
    }
    _oldSpeedValue = shown;
    if (engine::Text* value = kmhValueText.get()) {
        value->SetText(SpeedText(shown));
    }
}

void KMHAndMPHUI::SetShown(bool shown) {
    for (const auto* text : {&kmhValueText, &kmhLabelText}) {
        if (engine::Text* alive = text->get()) {
            alive->gameObject()->SetActive(shown);
        }
    }
}

} // namespace Zentavo::UI
