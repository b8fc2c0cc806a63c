#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ViewManagerBase.h"

#include <vector>

namespace Zentavo::UI {

// A view manager with per-frame work: while its view is shown the scene's general view manager
// ticks it with the scaled time step, and it ticks its update elements in order.
class ViewManagerIuPdate : public ViewManagerBase, public Interface::IUpdateInit {
public:
    // The elements ticked each frame; each must have per-frame work (others are reported and left out).
    std::vector<engine::WeakRef<ElementBase>> uiUpdateElements;

    void FirstInit() override;
    void UpdateInit(float deltaTime) override;
    int UpdateElementCount() const { return updateElementCount; }

protected:
    ViewManagerIuPdate() = default;
    ViewManagerIuPdate(const ViewManagerIuPdate& other)
        : ViewManagerBase(other), uiUpdateElements(other.uiUpdateElements) {}
    void RemapReferences(const engine::CloneMap& map) override;

private:
    std::vector<engine::WeakRef<ElementBase>> uiUpdateElements_internal;
    int updateElementCount = 0;
};

} // namespace Zentavo::UI
