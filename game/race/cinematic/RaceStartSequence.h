#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

#include <vector>

namespace engine {
class CameraDirector;
class VirtualCamera;
} // namespace engine

namespace Zentavo::InGameSystem {

// A track's opening film as the race's cinematic controller takes it over: the sequence director
// with its camera track, signals and skip marker, the film's cameras by the targets they get, the
// camera whose follow target goes at the start, and the argument each signal is called with.
class RaceStartSequence : public engine::MonoBehaviour {
public:
    RaceStartSequence() = default;
    RaceStartSequence(const RaceStartSequence& other) = default;

    engine::WeakRef<engine::CameraDirector> director;
    std::vector<engine::WeakRef<engine::VirtualCamera>> cameraListToAddFollowTargetPlayer;
    std::vector<engine::WeakRef<engine::VirtualCamera>> cameraListToAddLookAtTargetPlayer;
    std::vector<engine::WeakRef<engine::VirtualCamera>> cameraListToAddFollowTargetOpponent;
    std::vector<engine::WeakRef<engine::VirtualCamera>> cameraListToAddLookAtTargetOpponent;
    engine::WeakRef<engine::VirtualCamera> removeCinematicFollowCam;
    // One per signal of the director, in its order.
    std::vector<bool> signalArguments;

    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::InGameSystem
