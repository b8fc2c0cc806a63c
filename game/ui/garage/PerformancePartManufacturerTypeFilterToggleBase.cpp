/*
 * Links a toggle to a maker filter and reports the choice through a callback. FirstInit subscribes
 * OnValueChanged: switching on refreshes the mark, runs TriggerCallBack and plays a click sound,
 * while switching off only refreshes the mark. TriggerCallBack and CarManufacturer are virtual, so
 * a subclass can change what is reported and whose logo and name appear.
 */
#include "game/ui/garage/PerformancePartManufacturerTypeFilterToggleBase.h"

#include "engine/core/CloneMap.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/foundation/audio/AudioPlayerUI_SO.h"

#include <string>

namespace Zentavo::UI {

void PerformancePartManufacturerTypeFilterToggleBase::TriggerCallBack() {
    if (setManufacturerAction) {
        // The true flag makes this mean every maker; GENERIC with false means just the parts that
        // fit any car.
        setManufacturerAction(CarSystem::CarManufacturer::GENERIC, true);
    }
}

void PerformancePartManufacturerTypeFilterToggleBase::FirstInit() {
    ElementBase::FirstInit();
    if (engine::Toggle* live = toggle.get()) {
        live->onValueChanged.Subscribe(this,
                                       &PerformancePartManufacturerTypeFilterToggleBase::OnValueChanged);
    }
}

void PerformancePartManufacturerTypeFilterToggleBase::OnEnableInit() {
    ElementBase::OnEnableInit();
    RefreshOnMark();
    // Being enabled is not a value change, so a filter that is already on is reported here
    // directly, without the click sound.
    if (engine::Toggle* live = toggle.get(); live != nullptr && live->isOn()) {
        TriggerCallBack();
    }
}

void PerformancePartManufacturerTypeFilterToggleBase::Init(Callback callback) {
    // Must be set before OnEnableInit for the report made there to arrive, since TriggerCallBack
    // does nothing while the callback is empty.
    setManufacturerAction = std::move(callback);
    SetLogoImage();
}

void PerformancePartManufacturerTypeFilterToggleBase::SetCount(int count) {
    if (engine::Toggle* live = toggle.get()) {
        // A count of 0 blocks input but does not switch the toggle off, so a filter that was on
        // stays on.
        live->SetInteractable(count != 0);
    }
    if (engine::GameObject* shown = countHide.get()) {
        shown->SetActive(count != 0);
        // The text is written only when countHide exists and the count is not 0. A count of 12
        // shows "12"; a following 0 hides the object and leaves the old text in it.
        if (engine::Text* text = countText.get(); text != nullptr && count != 0) {
            text->SetText(std::to_string(count));
        }
    }
}

void PerformancePartManufacturerTypeFilterToggleBase::SetLogoImage() {
    const CarSystem::CarSystemConstantsHolder_SO* constants =
        CarSystem::CarSystemConstantsHolder_SO::Instance();
    if (constants == nullptr) {
        return;
    }
    const auto& makers = constants->CarmanufacturerInfos();
    const auto maker = makers.find(CarManufacturer());
    // For a maker missing from the constants, both the logo and the name stay as they were.
    if (maker == makers.end()) {
        return;
    }
    if (engine::Image* logo = logoImage.get(); logo != nullptr && !maker->second.smallIcon.empty()) {
        logo->SetSpriteName(maker->second.smallIcon);
    }
    if (engine::Text* name = nameText.get()) {
        name->SetText(constants->GetManufacturerName(CarManufacturer()));
    }
}

void PerformancePartManufacturerTypeFilterToggleBase::OnValueChanged(bool value) {
    // Comes before the early return so that the mark also goes out when the toggle is switched
    // off.
    RefreshOnMark();
    if (!value) {
        return;
    }
    TriggerCallBack();
    if (Common::AudioPlayerUI_SO* player = Common::AudioPlayerUI_SO::Instance()) {
        player->PlayButtonClick02();
    }
}

void PerformancePartManufacturerTypeFilterToggleBase::RefreshOnMark() {
    if (engine::GameObject* mark = onMark.get()) {
        const engine::Toggle* live = toggle.get();
        // With no live toggle the mark is hidden.
        mark->SetActive(live != nullptr && live->isOn());
    }
}

void PerformancePartManufacturerTypeFilterToggleBase::RemapReferences(const engine::CloneMap& map) {
    ElementBase::RemapReferences(map);
    map.Remap(countHide);
    map.Remap(countText);
    map.Remap(logoImage);
    map.Remap(nameText);
    map.Remap(toggle);
    map.Remap(onMark);
}

} // namespace Zentavo::UI
