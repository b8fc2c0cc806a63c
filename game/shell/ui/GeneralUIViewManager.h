#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"

#include <utility>
#include <vector>

namespace engine {
class UIView;
struct UIViewMessage;
} // namespace engine

namespace Zentavo::UI {

class ViewManagerBase;

// The scene's view manager: a view that shows enables its ViewManagerBase, a view that hides
// disables it; managers with per-frame work are ticked on scaled time while their view is shown;
// covering popups (SetViewCanveses) hide the views beneath them until the last one closes.
// Engine-driven, one per scene. Before a scene load and on a reload the scene tear-down registry
// runs CustomOnDisable, which disables every manager whose view is still shown, exactly once.
//
// A view whose object carries no manager is reported and otherwise ignored; a pair whose manager
// has gone is dropped.
class GeneralUIViewManager final : public engine::MonoBehaviour {
public:
    static constexpr const char* MissingManagerWarning =
        " UIView olan gameObject'te  UIViewManager_Base eklenmemis!!!";

    using ViewPair = std::pair<engine::WeakRef<engine::UIView>, engine::WeakRef<ViewManagerBase>>;

    const std::vector<ViewPair>& activeUIViewTupleList() const { return activeViews; }
    int viewHideCount() const { return hideCount; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    void CustomOnDisable();
    void SendOnDisableIfViewNotClosedWhenManagerDisabled();

private:
    void OnViewMessage(const engine::UIViewMessage& message);
    void OnUIViewShow(engine::UIView& view);
    void OnUIViewHide(engine::UIView& view);
    void EventManager_OnSetViewCanveses(bool isEnabled);
    void Unsubscribe();
    void Forget(ViewManagerBase* manager);

    std::vector<ViewPair> activeViews;
    std::vector<engine::WeakRef<ViewManagerBase>> updateInits;
    std::vector<engine::WeakRef<ViewManagerBase>> lateUpdateInits;
    int hideCount = 0;
    bool subscribed = false;
};

} // namespace Zentavo::UI
