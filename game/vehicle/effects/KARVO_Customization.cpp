#include "game/vehicle/effects/KARVO_Customization.h"

#include "engine/core/GameObject.h"
#include "game/vehicle/effects/KARVO_Exhaust.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"

void KARVO_Customization::SetExhaustFlame(KARVO_CarControllerV3& controller, bool state) {
    for (KARVO_Exhaust* exhaust : controller.GetComponentsInChildren<KARVO_Exhaust>(true)) {
        exhaust->previewFlames = state;
    }
}
