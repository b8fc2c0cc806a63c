#pragma once

#include "engine/backend/AppServicesCore.h"
#include "engine/backend/GameServicesPlatform.h"
#include "engine/backend/PerformanceTuner.h"
#include "engine/backend/ReviewService.h"
#include "engine/backend/SocialSdk.h"

#include <memory>

// The outside services of the bootstrap that the process uses: the performance tuner, the social
// SDK, the app-services core, the games services and the store review. Each starts as its
// stand-in, which talks to no network and opens nothing; a platform with the real services puts
// its own in place.

namespace engine {

// The outside services of the process (stand-ins until a platform installs its own).
struct OutsidePlatformServices {
    std::unique_ptr<PerformanceTuner> tuner = std::make_unique<PerformanceTuner>();
    std::unique_ptr<SocialSdk> social = std::make_unique<SocialSdk>();
    std::unique_ptr<AppServicesCore> appServices = std::make_unique<AppServicesCore>();
    std::unique_ptr<GameServicesPlatform> gameServices = std::make_unique<GameServicesPlatform>();
    std::unique_ptr<ReviewService> review = std::make_unique<ReviewService>();

    static OutsidePlatformServices& Current();
    // Puts fresh stand-ins in place (tests).
    static void Reset();
};

} // namespace engine
