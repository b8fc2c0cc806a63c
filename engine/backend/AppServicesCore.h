#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

// The app-services core and its remote configuration: this stand-in's dependencies are always
// available and its remote configuration holds the defaults, with nothing fetched.
// A platform with the real service derives from it.
class AppServicesCore {
public:
    static constexpr int DependencyAvailable = 0;

    virtual ~AppServicesCore() = default;
    // answer(status): DependencyAvailable when the core can run.
    virtual void CheckAndFixDependencies(std::function<void(int status)> answer);
    virtual void SetLogLevel(int level) { logLevel = level; }
    virtual void SetRemoteConfigDefaults(std::map<std::string, std::string> defaults) {
        remoteValues = std::move(defaults);
    }
    // done(values) after the fetch; the stand-in has only the defaults.
    virtual void
    FetchAndActivateRemoteConfig(std::function<void(const std::map<std::string, std::string>&)> done);
    int LogLevel() const { return logLevel; }
    const std::map<std::string, std::string>& RemoteValues() const { return remoteValues; }

private:
    int logLevel = 0;
    std::map<std::string, std::string> remoteValues;
};

} // namespace engine
