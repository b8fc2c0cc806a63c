/*
 * Hands the director, the four camera lists and the single follow camera to the clone map for a
 * copied sequence. signalArguments needs no such step, since it holds plain values.
 */
#include "game/race/cinematic/RaceStartSequence.h"

#include "engine/camera/CameraDirector.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/CloneMap.h"

namespace Zentavo::InGameSystem {

void RaceStartSequence::RemapReferences(const engine::CloneMap& map) {
    map.Remap(director);
    for (auto* list : {&cameraListToAddFollowTargetPlayer, &cameraListToAddLookAtTargetPlayer,
                       &cameraListToAddFollowTargetOpponent, &cameraListToAddLookAtTargetOpponent}) {
        for (engine::WeakRef<engine::VirtualCamera>& camera : *list) {
            map.Remap(camera);
        }
    }
    map.Remap(removeCinematicFollowCam);
}

} // namespace Zentavo::InGameSystem
