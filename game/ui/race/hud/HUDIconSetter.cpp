/*
 * Works out once, from the race's objectives, whether there is a rival to beat and who drives for
 * it, then puts that driver's icon on both marker images whenever the element is enabled.
 * FirstInit has to run before OnEnableInit, which relies on the flag and the driver it leaves
 * behind. Disabling clears both sprites and hides the canvas again.
 */
#include "game/ui/race/hud/HUDIconSetter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/catalogue/races/AICarHolder.h"
#include "game/catalogue/races/Driver_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/race/objectives/BeatOpponentObjective.h"

namespace Zentavo::UI {

namespace {

void SetCanvas(const engine::WeakRef<engine::GameObject>& canvas, bool shown) {
    if (engine::GameObject* alive = canvas.get()) {
        alive->SetActive(shown);
    }
}

} // namespace

void HUDIconSetter::FirstInit() {
    const auto* rival = race != nullptr
                            ? race->GetObjectiveByType<InGameSystem::Objective::BeatOpponentObjective>()
                            : nullptr;
    systemEnabled = rival != nullptr;
    if (systemEnabled) {
        const auto& opponents = race->AICarHolderList();
        const int index = rival->OpponentIndex();
        // An index outside the opponent list leaves the driver null but the system enabled, so the
        // marker still appears, with the "Rival" sprite.
        driver_SO = index >= 0 && static_cast<std::size_t>(index) < opponents.size()
                        ? opponents[static_cast<std::size_t>(index)].Driver()
                        : nullptr;
    }
    SetCanvas(hudCanvas, false);
}

void HUDIconSetter::OnEnableInit() {
    ElementBase::OnEnableInit();
    if (!systemEnabled) {
        return;
    }
    SetCanvas(hudCanvas, true);
    const std::string icon = driver_SO != nullptr ? driver_SO->DriverIcon() : std::string("Rival");
    for (const auto* image : {&offScreenIcon, &onScreenIcon}) {
        if (engine::Image* alive = image->get()) {
            // A driver whose icon name is empty gets the same fallback as no driver.
            alive->SetSpriteName(icon.empty() ? std::string("Rival") : icon);
        }
    }
}

void HUDIconSetter::OnDisableInit() {
    ElementBase::OnDisableInit();
    for (const auto* image : {&offScreenIcon, &onScreenIcon}) {
        if (engine::Image* alive = image->get()) {
            alive->ClearSprite();
        }
    }
    SetCanvas(hudCanvas, false);
}

} // namespace Zentavo::UI
