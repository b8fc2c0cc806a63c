#pragma once

#include "engine/core/MonoBehaviour.h"
#include "game/foundation/variables/SettingsType_SO.h"

namespace Zentavo::Common {

// A component that follows the graphics quality: it takes the active quality's settings when it is
// created and applies them when it starts, and again whenever the settings change while it is
// enabled. A listener that is disabled during a change keeps the settings it had; enabling it again
// does not apply them anew.
class SettingsChangedEventListenerBase : public engine::MonoBehaviour {
public:
    SettingsType_SO* CurrentSettings() const { return currentSettings_SO; }

    // Takes the active quality's settings (the level passed is not needed), then applies them.
    void SettingsChanged(int qualityIndex);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    virtual void GetNecessaryComponent() = 0;
    virtual void ApplyChanges() = 0;

    SettingsType_SO* currentSettings_SO = nullptr;

private:
    static SettingsType_SO* ActiveSettings();
};

} // namespace Zentavo::Common
