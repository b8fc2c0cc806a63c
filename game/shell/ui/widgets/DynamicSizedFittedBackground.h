#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ElementBase.h"

namespace engine {
class ContentSizeFitter;
class LayoutGroup;
} // namespace engine

namespace Zentavo::UI {

class LayoutHelperManager;

// A background that fits its content: each enable rebuilds its own layout once.
class DynamicSizedFittedBackground final : public ElementBase {
public:
    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

private:
    engine::WeakRef<LayoutHelperManager> layoutHelper;
    engine::WeakRef<engine::ContentSizeFitter> sizeFitter;
    engine::WeakRef<engine::LayoutGroup> layoutGroup;
};

} // namespace Zentavo::UI
