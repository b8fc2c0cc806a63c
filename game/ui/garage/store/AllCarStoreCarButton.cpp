/*
 * Shows one car's picture and reports a tap with the index it was given. Init has to come before
 * OnEnableInit, because the picture's name is stored by the first and applied by the second.
 */
#include "game/ui/garage/store/AllCarStoreCarButton.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Image.h"
#include "game/foundation/audio/AudioPlayerUI_SO.h"

namespace Zentavo::UI {

void AllCarStoreCarButton::Init(std::function<void(int)> onTap, int index, const std::string& thumbnail) {
    action = std::move(onTap);
    carIndex = index;
    thumbnailName = thumbnail;
}

void AllCarStoreCarButton::OnEnableInit() {
    Button_Base::OnEnableInit();
    if (engine::Image* picture = carImage.get(); picture != nullptr && !thumbnailName.empty()) {
        picture->SetSpriteName(thumbnailName);
    }
}

void AllCarStoreCarButton::OnClick() {
    if (Common::AudioPlayerUI_SO* player = Common::AudioPlayerUI_SO::Instance()) {
        player->PlayButtonClick02();
    }
    // The index is handed back unchanged, so it is only meaningful for the list the tile was built
    // from.
    if (action) {
        action(carIndex);
    }
}

void AllCarStoreCarButton::RemapReferences(const engine::CloneMap& map) {
    Button_Base::RemapReferences(map);
    map.Remap(carImage);
}

} // namespace Zentavo::UI
