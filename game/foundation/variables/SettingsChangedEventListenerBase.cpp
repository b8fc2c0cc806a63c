/*
 * Refreshes the active quality's settings and hands them to the derived class through
 * ApplyChanges, once at Start and again on each settings event while subscribed.
 */
#include "game/foundation/variables/SettingsChangedEventListenerBase.h"

#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"

namespace Zentavo::Common {

SettingsType_SO* SettingsChangedEventListenerBase::ActiveSettings() {
    return GlobalVariablesHolder_SO::Instance().ActiveSettingsType();
}

void SettingsChangedEventListenerBase::Awake() {
    // Set before GetNecessaryComponent, so an override can already read currentSettings_SO.
    currentSettings_SO = ActiveSettings();
    GetNecessaryComponent();
}

void SettingsChangedEventListenerBase::OnEnable() {
    EventManager::OnSettingsChanged.Subscribe(this, &SettingsChangedEventListenerBase::SettingsChanged);
}

void SettingsChangedEventListenerBase::Start() {
    // The argument is ignored, so 0 does not select a quality level.
    SettingsChanged(0);
}

void SettingsChangedEventListenerBase::OnDisable() {
    // Must name the same object and method as the subscription in OnEnable.
    EventManager::OnSettingsChanged.Unsubscribe(this, &SettingsChangedEventListenerBase::SettingsChanged);
}

void SettingsChangedEventListenerBase::SettingsChanged(int) {
    currentSettings_SO = ActiveSettings();
    ApplyChanges();
}

} // namespace Zentavo::Common
