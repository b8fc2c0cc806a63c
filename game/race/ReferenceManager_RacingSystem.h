#pragma once

#include "engine/core/WeakRef.h"
#include "game/foundation/lifecycle/ReferenceManager_Base.h"

#include <vector>

namespace Zentavo::KARVOTranslator {
class ActiveCarKARVOVariablesHolder_SO;
}

namespace Zentavo::InGameSystem {

// The race scene's registry: the live-value holders of the race's car seats, published through a
// static Instance while the race scene is loaded.
class ReferenceManager_RacingSystem : public Common::ReferenceManager_Base {
public:
    ReferenceManager_RacingSystem() = default;
    ReferenceManager_RacingSystem(const ReferenceManager_RacingSystem& other) = default;

    KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* playerActiveCarKarvoValuesHolder = nullptr;
    std::vector<KARVOTranslator::ActiveCarKARVOVariablesHolder_SO*> aiActiveCarKarvoValuesHolderList;

    // The race scene's registry, or nullptr outside a race scene.
    static ReferenceManager_RacingSystem* Instance() { return instance.get(); }

    KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* PlayerActiveCarKarvoValuesHolder() const {
        return playerActiveCarKarvoValuesHolder;
    }
    const std::vector<KARVOTranslator::ActiveCarKARVOVariablesHolder_SO*>&
    AIActiveCarKarvoValuesHolderList() const {
        return aiActiveCarKarvoValuesHolderList;
    }

    void Awake() override;

private:
    static inline engine::WeakRef<ReferenceManager_RacingSystem> instance;
};

} // namespace Zentavo::InGameSystem
