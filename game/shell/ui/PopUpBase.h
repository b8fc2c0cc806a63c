#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/UIManagerBase.h"

#include <any>
#include <memory>

namespace engine {
class UIPopup;
}

namespace Zentavo::UI {

class PopUpReference;

// The manager of one popup instance, on the popup's root object. Its early pieces (InitAfterShow
// false) are enabled with the popup, the late ones once the show has finished; hiding disables
// the popup and every piece. The opener's data arrives through SetData before the first enable.
class PopUpBase : public UIManagerBase {
public:
    std::any data;
    engine::WeakRef<engine::UIPopup> uIPopup;

    std::shared_ptr<PopUpReference> GetPopUpReference() const { return reference.lock(); }
    void SetData(const std::shared_ptr<PopUpReference>& popUpReference, std::any popupData);

    void FirstInit() override;
    void OnEnableInit() override;
    virtual void OnEnableInitAfterShow();
    virtual void OnDisableInitAfterHide() {}
    virtual void OnDestroyInit() {}

protected:
    PopUpBase() = default;
    PopUpBase(const PopUpBase& other) : UIManagerBase(other) {}

    // Hides this popup (not by the queue).
    void HideSelf();

private:
    std::weak_ptr<PopUpReference> reference;
};

// A popup whose opener passes data of type T.
template <class T> class PopUpBaseWithData : public PopUpBase {
public:
    // The data as a T, or nullptr when there is none or it is of another type.
    const T* Data() const { return std::any_cast<T>(&data); }
    void SetDataValue(T value) { data = std::move(value); }

protected:
    PopUpBaseWithData() = default;
    PopUpBaseWithData(const PopUpBaseWithData&) = default;
};

// A popup with no behaviour of its own yet: a title until the dialog itself is built.
class PlaceholderPopUp final : public PopUpBase {};

} // namespace Zentavo::UI
