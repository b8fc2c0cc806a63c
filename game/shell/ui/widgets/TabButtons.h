#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ElementBase.h"

#include <utility>
#include <vector>

namespace engine {
class NamedButton;
class UIView;
struct UIViewMessage;
} // namespace engine

namespace Zentavo::UI {

// Tab buttons that follow the views they open: the tab of the view being shown cannot be pressed
// again, the others can.
class TabButtons final : public ElementBase {
public:
    using ViewAndButtonDictionary =
        std::vector<std::pair<engine::WeakRef<engine::UIView>, engine::WeakRef<engine::NamedButton>>>;

    ViewAndButtonDictionary viewAndButtonDict;

    TabButtons() = default;
    TabButtons(const TabButtons& other) : ElementBase(other), viewAndButtonDict(other.viewAndButtonDict) {}

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    // The tab button of a view of the map, or nullptr.
    engine::NamedButton* GetButtonFromView(const engine::UIView* view) const;

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnViewMessage(const engine::UIViewMessage& message);
    static void SetInteractable(engine::NamedButton& button, bool value);
};

} // namespace Zentavo::UI
