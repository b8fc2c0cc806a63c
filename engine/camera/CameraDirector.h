#pragma once

#include "engine/camera/CameraBlendDefinition.h"
#include "engine/core/Behaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/events/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CameraBrain;
class Transform;
class VirtualCamera;

// A shot of a camera track: from `start` to `end` seconds the bound brain shows `camera`.
struct CameraShot {
    float start = 0.0f;
    float end = 0.0f;
    WeakRef<VirtualCamera> camera;
    CameraBlendDefinition blendIn = CameraBlendDefinition::Cut();
};

// Shots handed to whichever brain the track is bound to.
struct CameraTrack {
    std::string name;
    std::vector<CameraShot> shots;
    WeakRef<CameraBrain> boundBrain;
};

// A pose (and optional field of view for a virtual camera) at a time.
struct CameraPoseKey {
    float time = 0.0f;
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    float fieldOfView = 60.0f;
};

// Moves an object along its keys (straight between them, held before the first and after the
// last); when `lens` is set its field of view follows the keys too.
struct CameraPoseTrack {
    WeakRef<Transform> target;
    WeakRef<VirtualCamera> lens;
    std::vector<CameraPoseKey> keys;
};

// A call placed on the timeline; it runs when playing passes its time.
struct DirectorSignal {
    float time = 0.0f;
    std::string name;
    std::function<void()> receiver;
};

// A named point on the timeline that code looks up (a place to skip to, say).
struct DirectorMarker {
    float time = 0.0f;
    std::string type;
};

// Plays a sequence of camera tracks, pose tracks and signals in time. Playing time is scaled
// unless useUnscaledTime; signals run in time order as playing passes them (a jump with SetTime
// runs none). At its end the sequence stops (Hold keeps it on its last frame, Loop starts over).
// Stopping puts time back to 0 and hands every bound brain back to its priorities.
class CameraDirector : public Behaviour {
public:
    enum class PlayState { Stopped, Playing, Paused };
    enum class WrapMode { None, Hold, Loop };

    CameraDirector() = default;
    CameraDirector(const CameraDirector& other);
    ~CameraDirector() override;

    float duration = 0.0f;
    WrapMode wrapMode = WrapMode::None;
    bool useUnscaledTime = false;
    std::vector<CameraTrack> cameraTracks;
    std::vector<CameraPoseTrack> poseTracks;
    std::vector<DirectorSignal> signals;
    std::vector<DirectorMarker> markers;

    Event<CameraDirector*> played;
    Event<CameraDirector*> paused;
    Event<CameraDirector*> stopped;

    void Play();
    void Pause();
    // Goes on after a pause; does nothing otherwise.
    void Resume();
    void Stop();
    PlayState state() const { return playState; }
    float time() const { return currentTime; }
    // Jumps to a time (clamped to the sequence) and shows it; signals in between do not run.
    void SetTime(float seconds);

    // Binds every camera track of that name to the brain; the number bound.
    int BindCameraTracks(std::string_view trackName, CameraBrain* brain);
    // The first marker of that type, nullptr when there is none.
    const DirectorMarker* FirstMarker(std::string_view type) const;

    // Moves time by the frame (the engine calls this for enabled directors).
    void Tick(float scaledDelta, float unscaledDelta);
    // Shows the current time on the tracks.
    void Evaluate();

    static std::vector<CameraDirector*> AllEnabled();

    void OnEnable() override;
    void OnDisable() override;

private:
    void RunSignals(float to);
    void MarkSignalTime(float seconds);
    void ReleaseBrains();

    PlayState playState = PlayState::Stopped;
    float currentTime = 0.0f;
    // Signals before this time have run, and of those exactly at it the ones listed.
    float signalsRunUpTo = 0.0f;
    std::vector<std::size_t> ranAtMark;
    // Changes on every jump, stop or restart, so signals of a passed window stop running.
    unsigned jumps = 0;
};

} // namespace engine
