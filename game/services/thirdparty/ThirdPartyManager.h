#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Zentavo::ThirdParty {

// The base of the outside-service wrappers. The general manager is the only component of the
// outside-services object that the engine drives; it passes set-up, enable and disable to each
// wrapper in its fixed order. All three are empty here.
class ThirdPartyManager : public engine::MonoBehaviour {
public:
    virtual void InitAwake() {}
    virtual void OnEnableInit() {}
    virtual void OnDisableInit() {}
};

} // namespace Zentavo::ThirdParty
