#pragma once

#include "engine/core/WeakRef.h"
#include "game/vehicle/kit/KARVO_Core.h"

class KARVO_CinematicCamera;

// Eases the engine camera on its object toward the field of view its cinematic camera asks for.
class KARVO_FOVForCinematicCamera : public KARVO_Core {
public:
    KARVO_FOVForCinematicCamera() = default;
    KARVO_FOVForCinematicCamera(const KARVO_FOVForCinematicCamera& other) = default;

    engine::WeakRef<KARVO_CinematicCamera> cinematicCamera;
    float lerpSpeed = 2.0f;

    void LateUpdate() override;
};
