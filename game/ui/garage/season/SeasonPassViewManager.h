#pragma once

#include "engine/core/WeakRef.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"
#include "game/shell/ui/ViewManagerBase.h"

namespace engine {
class Text;
}

namespace Zentavo::Managers {
class SeasonPassManager;
}

namespace Zentavo::StoreSystem {
class SeasonPassData;
}

namespace Zentavo::UI {

class CounterTimeTextSetter;

// The season pass: the season's name and time left. Whenever it opens, and while it is open when
// the level rises or the elite track is bought, every reward earned and not yet claimed is given
// and shown.
class SeasonPassViewManager final : public ViewManagerBase, public Interface::IUpdateInit {
public:
    static constexpr const char* EndTimerName = "SPET";

    engine::WeakRef<engine::Text> seasonHeaderText;
    engine::WeakRef<CounterTimeTextSetter> seasonEndTimer;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void UpdateInit(float deltaTime) override;

    // The season manager of the persistent objects, or nullptr.
    static Managers::SeasonPassManager* SeasonManager();
    // Gives and shows every earned reward not claimed yet; the number given.
    static int Claim();

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnClaimNeeded() { Claim(); }

    const StoreSystem::SeasonPassData* seasonPassData = nullptr;
};

} // namespace Zentavo::UI
