/*
 * Activates the app in the social SDK, either at once or, when the SDK is not initialised yet,
 * from the callback of its initialisation.
 */
#include "game/services/thirdparty/SocialActivationManager.h"

#include "engine/backend/OutsidePlatformServices.h"

namespace Zentavo::ThirdParty {

void SocialActivationManager::InitAwake() {
    engine::SocialSdk& social = *engine::OutsidePlatformServices::Current().social;
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    social.Init([] { engine::OutsidePlatformServices::Current().social->ActivateApp(); });
}

} // namespace Zentavo::ThirdParty
