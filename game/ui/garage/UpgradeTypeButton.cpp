/*
 * Draws one tab from its upgrade type's state on the active car and logs clicks on it.
 * SetActiveCarValues does the whole redraw, and an upgrade event runs it again when car and type
 * both match this tab. The click and upgrade subscriptions last from enable to disable.
 */
#include "game/ui/garage/UpgradeTypeButton.h"

#include "engine/ui/Button.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/upgrades/CarUpgradeVariablesHolder.h"
#include "game/catalogue/upgrades/UpgradeVariable.h"
#include "game/foundation/common/EnumTable.h"
#include "game/services/AnalyticsManager.h"

#include <algorithm>
#include <cctype>

namespace Zentavo::UI {

std::string UpgradeTypeButton::LowerCaseName(Common::CarUpgradeType type) {
    std::string name(Common::EnumName(type));
    // The letter is taken as unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return name;
}

void UpgradeTypeButton::OnEnableInit() {
    CarUI_ElementBase::OnEnableInit();
    if (engine::Button* own = button.get()) {
        own->onClick.Subscribe(this, &UpgradeTypeButton::OnClick);
    }
    CarSystem::EventManager::OnCarUpgraded.Subscribe(this, &UpgradeTypeButton::OnCarUpgraded);
}

void UpgradeTypeButton::OnDisableInit() {
    CarUI_ElementBase::OnDisableInit();
    if (engine::Button* own = button.get()) {
        own->onClick.Unsubscribe(this, &UpgradeTypeButton::OnClick);
    }
    CarSystem::EventManager::OnCarUpgraded.Unsubscribe(this, &UpgradeTypeButton::OnCarUpgraded);
}

void UpgradeTypeButton::SetActiveCarValues() {
    if (activeCar == nullptr) {
        return;
    }
    const CarSystem::UpgradeVariable& variable =
        activeCar->GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(upgradeType);
    // One test drives both looks: at MaxOut the number is hidden and the icon takes fullSprite,
    // otherwise the number shows with notificationSprite.
    const bool full = variable.GetCarUpgradeState() == CarSystem::CarUpgradeState::MaxOut;
    if (engine::Text* level = levelText.get()) {
        level->gameObject()->SetActive(!full);
        level->SetText(std::to_string(static_cast<int>(variable.StageLevel())));
    }
    const auto& sprite = full ? fullSprite : notificationSprite;
    // With no sprite assigned for the state, the icon keeps the picture it has.
    if (engine::Image* icon = notificationIcon.get(); icon != nullptr && sprite) {
        icon->SetSprite(sprite);
    }
}

void UpgradeTypeButton::OnClick() {
    if (auto* analytics = Analytics::AnalyticsManager::Instance()) {
        analytics->LogButtonClick(Analytics::AnalyticsScreenType::upgrade, LowerCaseName(upgradeType));
    }
}

void UpgradeTypeButton::OnCarUpgraded(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType type) {
    // The event carries the car and type it concerns, so each tab drops those for other cars or
    // types; the null test also stops a null event car from matching an unset activeCar.
    if (car != nullptr && car == activeCar && type == upgradeType) {
        SetActiveCarValues();
    }
}

} // namespace Zentavo::UI
