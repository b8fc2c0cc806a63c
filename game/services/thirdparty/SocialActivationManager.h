#pragma once

#include "game/services/thirdparty/ThirdPartyManager.h"

namespace Zentavo::ThirdParty {

// Reports the app's activation to the social network's SDK, initialising it first when needed.
class SocialActivationManager : public ThirdPartyManager {
public:
    void InitAwake() override;
};

} // namespace Zentavo::ThirdParty
