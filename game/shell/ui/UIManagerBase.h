#pragma once

#include "game/shell/ui/ElementBase.h"
#include "game/shell/ui/ZentavoUIComponent.h"

#include <memory>
#include <vector>

namespace Zentavo::UI {

// The base of views and popups: an element that owns a list of plain pieces. Enabling the manager
// does not enable its pieces (a view enables them all, a popup in two groups around its show);
// disabling it disables, in list order, every piece that is enabled.
class UIManagerBase : public ElementBase {
public:
    std::vector<std::unique_ptr<ZentavoUIComponent>> viewComponentDatas;

    void OnEnableInit() override;
    void OnDisableInit() override;

    // The first piece of kind T, skipping empty entries and pieces of other kinds; nullptr when none.
    template <class T> T* GetUIComponent() const {
        for (const auto& component : viewComponentDatas) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

protected:
    UIManagerBase() = default;
    // A copy owns copies of the pieces.
    UIManagerBase(const UIManagerBase& other);

    // Runs after the manager is enabled, before a subclass enables its pieces.
    virtual void OnBeforeComponentOnEnable() {}
};

} // namespace Zentavo::UI
