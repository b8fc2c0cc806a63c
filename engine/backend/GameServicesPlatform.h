#pragma once

#include <functional>
#include <string>

namespace engine {

// The games services: there are none on this platform, so this stand-in's silent sign-in fails.
// A platform with the real service derives from it.
class GameServicesPlatform {
public:
    virtual ~GameServicesPlatform() = default;
    virtual void Initialize(bool debugLog) { debugLogOn = debugLog; }
    virtual bool IsSignedIn() const { return false; }
    // done(success); the stand-in has no service to sign in to.
    virtual void SignInSilently(std::function<void(bool success)> done);
    virtual std::string PlayerName() const { return {}; }
    bool DebugLogOn() const { return debugLogOn; }
    int SignInAttempts() const { return signInAttempts; }

protected:
    int signInAttempts = 0;

private:
    bool debugLogOn = false;
};

} // namespace engine
