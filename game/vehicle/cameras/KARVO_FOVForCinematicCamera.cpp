/*
 * Moves the engine camera's field of view a fraction of the remaining gap each frame, after the
 * cinematic camera's Update, and idles until that camera has linked itself here.
 */
#include "game/vehicle/cameras/KARVO_FOVForCinematicCamera.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/vehicle/cameras/KARVO_CinematicCamera.h"

void KARVO_FOVForCinematicCamera::LateUpdate() {
    const KARVO_CinematicCamera* cinematic = cinematicCamera.get();
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (cinematic == nullptr || camera == nullptr) {
        return;
    }
    camera->fieldOfView =
        engine::Mathf::Lerp(camera->fieldOfView, cinematic->targetFOV, engine::Time::deltaTime * lerpSpeed);
}
