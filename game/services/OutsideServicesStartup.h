#pragma once

namespace engine {
class GameObject;
}

namespace Zentavo::ThirdParty {

// Makes the outside-services object under the global manager's object (so it lives and dies with
// it, a reload in place included): the installed backend client and ads provider (the embedded
// backend unless the settings name another; simulated ads in debug builds, none in release), the
// general manager with its wrappers, the backend account and the cloud-save front. The season pass
// is given the backend's title data and the analytics call. The account logs in from here.
class OutsideServicesStartup {
public:
    static constexpr const char* ObjectName = "-OUTSIDE SERVICES -";

    static void Start(engine::GameObject& globalObject);
    // Installs the ads provider of this build unless one is installed.
    static void InstallAdsProvider();
};

} // namespace Zentavo::ThirdParty
