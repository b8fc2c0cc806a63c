/*
 * Runs the part block for one upgrade type. Init stores the type, writes its name and stage line,
 * and hands the type to the slots, the notification mark and the advantages. Enabling and
 * disabling are passed on by hand to those same children. Upgrade and star events rewrite only the
 * stage line here, as the slots listen for them on their own.
 */
#include "game/ui/garage/PerformancePartsManagerUI.h"

#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/upgrades/CarUpgradeVariablesHolder.h"
#include "game/catalogue/upgrades/UpgradeVariable.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/text/LocalizationHelper.h"
#include "game/ui/garage/AdvantagesUI.h"
#include "game/ui/garage/PerformancePartNotificationUI.h"
#include "game/ui/garage/PerformancePartUI.h"

namespace Zentavo::UI {

using CarEvents = CarSystem::EventManager;

void PerformancePartsManagerUI::OnEnableInit() {
    ElementBase::OnEnableInit();
    CarEvents::OnCarUpgraded.Subscribe(this, &PerformancePartsManagerUI::OnCarUpgraded);
    CarEvents::OnCarStarEarned.Subscribe(this, &PerformancePartsManagerUI::OnCarStarEarned);
    if (AdvantagesUI* advantages = advantagesUI.get()) {
        advantages->OnEnableInit();
    }
    if (PerformancePartNotificationUI* mark = performancePartNotificationUI.get()) {
        mark->OnEnableInit();
    }
    for (const auto& slot : upgradePartUIList) {
        if (PerformancePartUI* alive = slot.get()) {
            alive->OnEnableInit();
        }
    }
}

void PerformancePartsManagerUI::OnDisableInit() {
    ElementBase::OnDisableInit();
    // Only children that are still enabled are disabled, so one that was switched off on its own
    // does not run its OnDisableInit again.
    if (AdvantagesUI* advantages = advantagesUI.get(); advantages != nullptr && advantages->Enabled()) {
        advantages->OnDisableInit();
    }
    CarEvents::OnCarUpgraded.Unsubscribe(this, &PerformancePartsManagerUI::OnCarUpgraded);
    CarEvents::OnCarStarEarned.Unsubscribe(this, &PerformancePartsManagerUI::OnCarStarEarned);
    if (PerformancePartNotificationUI* mark = performancePartNotificationUI.get();
        mark != nullptr && mark->Enabled()) {
        mark->OnDisableInit();
    }
    for (const auto& slot : upgradePartUIList) {
        if (PerformancePartUI* alive = slot.get(); alive != nullptr && alive->Enabled()) {
            alive->OnDisableInit();
        }
    }
}

void PerformancePartsManagerUI::Init(Common::CarUpgradeType type) {
    // Stored first, as SetStageLine reads the type from the field.
    carUpgradeType = type;
    if (engine::Text* name = upgradeTypeNameText.get()) {
        name->SetText(Common::LocalizationHelper::GetTranslation(Common::EnumName(type)));
    }
    SetStageLine();
    for (int slot = 0; slot < SlotCount; ++slot) {
        // The place in the list becomes the slot's index in the parts holder, so the list must be
        // in slot order.
        if (PerformancePartUI* alive = upgradePartUIList[static_cast<std::size_t>(slot)].get()) {
            alive->Init(slot, type);
        }
        if (PerformancePartNotificationUI* mark = performancePartNotificationUI.get();
            mark != nullptr && slot == 0) {
            // Runs once, on the first pass, as the mark covers the type's slots by itself.
            mark->Init(type);
        }
    }
    if (AdvantagesUI* advantages = advantagesUI.get()) {
        advantages->SetAdvantages(type);
    }
}

void PerformancePartsManagerUI::SetStageLine() {
    const CarSystem::AllCarsDatabase_SO* allCars = CarSystem::AllCarsDatabase_SO::Instance();
    const CarSystem::CarDatabase_SO* car = allCars != nullptr ? allCars->ActiveCarDatabase() : nullptr;
    engine::Text* text = stageText.get();
    if (car == nullptr || text == nullptr) {
        return;
    }
    const CarSystem::UpgradeVariable& variable =
        car->GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(carUpgradeType);
    // Both branches set the colour because the text is reused: after a maxed-out type, the next
    // one has to go back to standartColor.
    if (variable.GetCarUpgradeState() == CarSystem::CarUpgradeState::MaxOut) {
        text->SetText(Common::LocalizationHelper::GetTranslation("MAXED_OUT"));
        text->color = maxedOutColor;
    } else {
        // The stage level's number is shown unchanged, so a level with the value 2 fills X with
        // "2".
        text->SetText(Common::LocalizationHelper::GetTranslation(
            "STAGE_X", {{"X", std::to_string(static_cast<int>(variable.StageLevel()))}}));
        text->color = standartColor;
    }
}

void PerformancePartsManagerUI::OnCarUpgraded(CarSystem::CarDatabase_SO*, Common::CarUpgradeType type) {
    // The event's car is not tested, since the line is read from the active car; an upgrade to
    // another car just writes the same text again.
    if (type == carUpgradeType) {
        SetStageLine();
    }
}

void PerformancePartsManagerUI::OnCarStarEarned(CarSystem::CarDatabase_SO*) {
    // The event names no type, so the line is redrawn whichever type is shown.
    SetStageLine();
}

} // namespace Zentavo::UI
