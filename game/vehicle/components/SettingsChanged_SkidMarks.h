#pragma once

#include "game/foundation/variables/SettingsChangedEventListenerBase.h"

namespace Zentavo::KARVOTranslator {

// Switches the kit's skid marks with the graphics settings.
class SettingsChanged_SkidMarks : public Common::SettingsChangedEventListenerBase {
public:
    SettingsChanged_SkidMarks() = default;
    SettingsChanged_SkidMarks(const SettingsChanged_SkidMarks& other) = default;

    void GetNecessaryComponent() override {}
    void ApplyChanges() override;
};

} // namespace Zentavo::KARVOTranslator
