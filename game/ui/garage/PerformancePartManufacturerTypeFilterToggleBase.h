#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/catalogue/CatalogueEnums.h"
#include "game/shell/ui/ElementBase.h"

#include <functional>

namespace Zentavo::UI {

// A maker filter of the parts lists, with its logo and how many parts it holds. This one stands
// for every maker at once; the subclasses stand for one maker or for the parts that fit any car.
class PerformancePartManufacturerTypeFilterToggleBase : public ElementBase {
public:
    // (maker, every maker).
    using Callback = std::function<void(CarSystem::CarManufacturer, bool)>;

    PerformancePartManufacturerTypeFilterToggleBase() = default;
    PerformancePartManufacturerTypeFilterToggleBase(
        const PerformancePartManufacturerTypeFilterToggleBase& other)
        : ElementBase(other), countHide(other.countHide), countText(other.countText),
          logoImage(other.logoImage), nameText(other.nameText), toggle(other.toggle), onMark(other.onMark) {}

    engine::WeakRef<engine::GameObject> countHide;
    engine::WeakRef<engine::Text> countText;
    engine::WeakRef<engine::Image> logoImage;
    // The maker's name under its logo, when the layout has one.
    engine::WeakRef<engine::Text> nameText;
    engine::WeakRef<engine::Toggle> toggle;
    // Shown while the filter is on, when the layout has one.
    engine::WeakRef<engine::GameObject> onMark;
    Callback setManufacturerAction;

    virtual CarSystem::CarManufacturer CarManufacturer() const { return CarSystem::CarManufacturer::GENERIC; }
    virtual void TriggerCallBack();

    void FirstInit() override;
    // A toggle that is on tells its maker again when it is enabled.
    void OnEnableInit() override;
    void Init(Callback callback);
    // A maker without parts cannot be chosen; the count shows only when it is not 0.
    void SetCount(int count);
    // The maker's small logo, when it has one, and its name.
    void SetLogoImage();
    void RefreshOnMark();
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnValueChanged(bool value);
};

} // namespace Zentavo::UI
