#pragma once

#include "game/services/OutsideServicesSettings.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Zentavo::ThirdParty {

// Chooses and installs the outside services of this run. The executable points it at the data
// folder (UseDataFolder): the settings file there picks the backend, the device id is kept there,
// and the embedded backend's database lives there. Without a data folder (tests) everything stays
// in memory: an embedded backend with no file and a device id for this process only.
class OutsideServicesSetup {
public:
    static void UseDataFolder(const std::filesystem::path& folder);
    static const OutsideServicesSettings& Settings();
    // Replaces the settings (tests).
    static void SetSettings(OutsideServicesSettings settings);

    // Installs the backend client the settings name unless one is installed; the embedded one
    // when nothing else is set.
    static void InstallBackend();
    // The install's device id; empty when it cannot be kept (the reason is logged once).
    static const std::string& DeviceIdentifier();

    // Forgets the folder, the settings and the installed client (tests).
    static void Reset();
};

} // namespace Zentavo::ThirdParty
