/*
 * Sets up one numbered garage toggle and turns its being switched on into a call with the garage's
 * zero-based index. Both changes of value swap the sprite, but the callback, the click sound and
 * the analytics follow only a switch to on.
 */
#include "game/ui/garage/SelectGarageToggle.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/audio/AudioPlayerUI_SO.h"
#include "game/services/AnalyticsManager.h"

#include <string>

namespace Zentavo::UI {

void SelectGarageToggle::Init(engine::ToggleGroup* group, int garageIndex,
                              std::function<void(int)> onSelected) {
    if (engine::Toggle* own = toggle.get()) {
        own->SetGroup(group);
    }
    OnToggleSelectedAction = std::move(onSelected);
    index = garageIndex;
    if (engine::Text* label = text.get()) {
        // The label and the garage log count from one while the callback gets the index itself, so
        // garage 0 reads "1".
        label->SetText(std::to_string(garageIndex + 1));
        label->color = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    }
}

void SelectGarageToggle::OnValueChanged(bool value) {
    const auto& sprite = value ? onSprite : offSprite;
    // Without a sprite for the new state the image keeps the one it has.
    if (engine::Image* image = target.get(); image != nullptr && sprite) {
        image->SetSprite(sprite);
    }
    // Leaving here keeps a toggle that goes off from naming its garage as the chosen one.
    if (!value) {
        return;
    }
    if (OnToggleSelectedAction) {
        OnToggleSelectedAction(index);
    }
    if (auto* audio = Common::AudioPlayerUI_SO::Instance()) {
        audio->PlayButtonClick02();
    }
    if (auto* analytics = Analytics::AnalyticsManager::Instance()) {
        analytics->LogButtonClick(Analytics::AnalyticsScreenType::garage, "select_garage");
        analytics->LogGarageClick(index + 1);
    }
}

void SelectGarageToggle::RemapReferences(const engine::CloneMap& map) {
    map.Remap(toggle);
    map.Remap(text);
    map.Remap(target);
}

} // namespace Zentavo::UI
