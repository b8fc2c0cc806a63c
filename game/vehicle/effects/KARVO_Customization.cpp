/*
 * Sets the preview flag on the car's live exhausts; each KARVO_Exhaust acts on it in its own
 * Update.
 */
#include "game/vehicle/effects/KARVO_Customization.h"

#include "engine/core/GameObject.h"
#include "game/vehicle/effects/KARVO_Exhaust.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"

void KARVO_Customization::SetExhaustFlame(KARVO_CarControllerV3& controller, bool state) {
    for (const engine::WeakRef<KARVO_Exhaust>& exhaust : controller.Exhausts()) {
        if (KARVO_Exhaust* live = exhaust.get()) {
            live->previewFlames = state;
        }
    }
}
