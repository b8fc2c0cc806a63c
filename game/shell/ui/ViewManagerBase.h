#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/UIManagerBase.h"

#include <vector>

namespace Zentavo::UI {

// The manager of one view: it owns the view's elements and pieces, enabled when the view shows
// and disabled when it hides (the general view manager of the scene passes that on). A view that
// stays up while covering popups hide the others sets dontEffectByPopups.
class ViewManagerBase : public UIManagerBase {
public:
    bool dontEffectByPopups = false;
    std::vector<engine::WeakRef<ElementBase>> uiElements;

    bool DontEffectByPopups() const { return dontEffectByPopups; }

    void OnEnableInit() override;
    void OnDisableInit() override;

protected:
    ViewManagerBase() = default;
    ViewManagerBase(const ViewManagerBase&) = default;

    void RemapReferences(const engine::CloneMap& map) override;
};

// The manager of a view that has no behaviour of its own yet: its screen is only a title until
// the screen itself is built.
class PlaceholderViewManager final : public ViewManagerBase {};

} // namespace Zentavo::UI
