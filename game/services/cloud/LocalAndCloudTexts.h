#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Text.h"

namespace Zentavo::ThirdParty {

// The text fields of one side of the cloud-save comparison.
struct LocalAndCloudTexts {
    engine::WeakRef<engine::Text> accountName;
    engine::WeakRef<engine::Text> racerLevelText;
    engine::WeakRef<engine::Text> ownedCarsText;
    engine::WeakRef<engine::Text> cashText;
    engine::WeakRef<engine::Text> goldText;
    engine::WeakRef<engine::Text> lastPlayedText;
};

} // namespace Zentavo::ThirdParty
