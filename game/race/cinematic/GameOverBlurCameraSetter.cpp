/*
 * Reads the object's pose on each call, so the returned view follows its movements.
 */
#include "game/race/cinematic/GameOverBlurCameraSetter.h"

#include "engine/core/Transform.h"

namespace Zentavo::InGameSystem {

GameOverBlurCameraSetter::Values GameOverBlurCameraSetter::GetValues() const {
    return {fov, transform()->position(), transform()->rotation()};
}

} // namespace Zentavo::InGameSystem
