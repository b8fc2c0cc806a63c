#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ElementBaseUpdate.h"

#include <string>

namespace engine {
class Text;
}

namespace Zentavo::Common {
class BoolVariable;
class FloatVariable;
} // namespace Zentavo::Common

namespace Zentavo::UI {

// The car's speed in the unit the player chose, three digits up to 100 ("045") and plain digits
// above. The text changes only when the whole number does.
class KMHAndMPHUI : public ElementBaseUpdate {
public:
    static constexpr float MilesPerKilometre = 0.62f;

    Common::FloatVariable* speedVariable = nullptr;
    // Kilometres per hour when unset.
    Common::BoolVariable* isKMH = nullptr;
    engine::WeakRef<engine::Text> kmhValueText;
    engine::WeakRef<engine::Text> kmhLabelText;

    KMHAndMPHUI() = default;
    KMHAndMPHUI(const KMHAndMPHUI&) = default;

    // The whole speed shown for a speed in km/h. A speed below 0 (a car rolling back) shows 0.
    static int ShownSpeed(float kmh, bool kilometres);
    static std::string SpeedText(int shownSpeed);

    void OnEnableInit() override;
    void OnDisableInit() override;
    void UpdateInit(float deltaTime) override;

protected:
    bool IsKilometres() const;

private:
    void SetShown(bool shown);

    int _oldSpeedValue = -1;
};

} // namespace Zentavo::UI
