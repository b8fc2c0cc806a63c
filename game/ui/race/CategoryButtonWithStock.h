#pragma once

#include "engine/core/WeakRef.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"
#include "game/foundation/time/UnbiasedTimerController.h"
#include "game/ui/race/CategoryButton.h"

#include <memory>

namespace Zentavo::CarSystem {
class TimeLimitedRaceCategoryListHolder_SO;
}

namespace Zentavo::UI {

class UnbiasedTimerNewUI;

// The map button of a category with a stock of plays: while its refill countdown runs it shows the
// time left and cannot be pressed; when the countdown ends the stock is full again.
class CategoryButtonWithStock final : public CategoryButton, public Interface::IUpdateInit {
public:
    engine::WeakRef<UnbiasedTimerNewUI> unbiasedTimerUI;

    CategoryButtonWithStock();
    ~CategoryButtonWithStock() override;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    // The countdown widget, ticked by the map while it is shown.
    void UpdateInit(float deltaTime) override;

    bool HasRunningTimer() const { return unbiasedTimerController && unbiasedTimerController->HasTimer(); }

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    bool OnTimerFinished(Common::UnbiasedTimerObject& timer);

    std::unique_ptr<Common::UnbiasedTimerController> unbiasedTimerController;
    CarSystem::TimeLimitedRaceCategoryListHolder_SO* category = nullptr;
};

} // namespace Zentavo::UI
