#pragma once

#include "engine/core/MonoBehaviour.h"
#include "game/foundation/common/AppEnums.h"

namespace Zentavo::Managers {

// Names the music (and ambiance) of its scene and asks the global sound manager for it on the
// scene's first frame.
class MusicAndAmbianceSoundController : public engine::MonoBehaviour {
public:
    void Start() override;

    Common::Music music = Common::Music::NONE;
    Common::Ambiance ambiance = Common::Ambiance::NONE;
};

} // namespace Zentavo::Managers
