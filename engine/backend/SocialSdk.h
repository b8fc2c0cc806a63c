#pragma once

#include <functional>

namespace engine {

// The social network's SDK: this stand-in records the app-activation reports and sends nothing.
// A platform with the real service derives from it.
class SocialSdk {
public:
    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() const { return initialized; }
    virtual void Init(std::function<void()> onInitialized);
    virtual void ActivateApp() { ++activations; }
    int Activations() const { return activations; }

private:
    bool initialized = false;
    int activations = 0;
};

} // namespace engine
