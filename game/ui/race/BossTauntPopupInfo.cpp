/*
 * Fills the boss popup's body from a BossTauntPopupData. BossTauntPopup enables this element
 * first, then calls Init if it has data, and disables it again on closing, which drops the
 * portrait until the next Init.
 */
#include "game/ui/race/BossTauntPopupInfo.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "game/catalogue/drivers/Boss_Driver_SO.h"

namespace Zentavo::UI {

void BossTauntPopupInfo::Init(const BossTauntPopupData& data) {
    // Stored before the null check, so Data() returns the latest data even without a boss; the
    // widgets then keep what they showed. The copy holds a bare pointer to the driver, which must
    // outlive its use.
    _bossTauntPopupData = data;
    const CarSystem::Boss_Driver_SO* boss = data.BossDriver;
    if (boss == nullptr) {
        return;
    }
    std::string message;
    // The outcome is the boss's: RaceLose means the player won. BeforeRace takes the default
    // branch.
    switch (data.bossMessageType) {
    case BossMessageType::RaceLose:
        message = boss->RaceLoseMessage();
        break;
    case BossMessageType::RaceWin:
        message = boss->RaceWinMessage();
        break;
    default:
        message = boss->FindMeMessage();
        break;
    }
    if (engine::Text* kind = infoType.get()) {
        // A LocalizedText is given the term itself; a plain label gets the translation once, or
        // the word BOSS if there is none.
        if (auto* localized = kind->GetComponent<engine::LocalizedText>()) {
            localized->SetTerm("BOSS");
        } else {
            kind->SetText(engine::Localization::Translate("BOSS").value_or("BOSS"));
        }
    }
    if (engine::Image* portrait = imageAddressableAtlas.get()) {
        portrait->SetSpriteName(boss->DriverLargeImage());
    }
    if (engine::Text* text = messageText.get()) {
        text->SetText(message);
    }
    if (engine::Text* text = nameText.get()) {
        text->SetText(boss->DriverName());
    }
}

void BossTauntPopupInfo::OnDisableInit() {
    ElementBase::OnDisableInit();
    if (engine::Image* portrait = imageAddressableAtlas.get()) {
        portrait->ClearSprite();
    }
}

void BossTauntPopupInfo::RemapReferences(const engine::CloneMap& map) {
    map.Remap(imageAddressableAtlas);
    map.Remap(messageText);
    map.Remap(nameText);
    map.Remap(infoType);
}

} // namespace Zentavo::UI
