/*
 * Plays a timeline that gives brains their cameras, moves targets along keyed poses and calls
 * timed signal receivers. Tick advances the time, Evaluate applies the shots and poses for it, and
 * RunSignals then calls the receivers that are due. A receiver may seek, stop or pause the
 * director, so seeks, stops and fresh starts raise the jumps counter, which is compared after
 * receivers have run. The signal mark and the list of signals already run at it keep a signal from
 * running twice in one pass.
 */
#include "engine/camera/CameraDirector.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

namespace {

std::vector<WeakRef<CameraDirector>>& Enabled() {
    static std::vector<WeakRef<CameraDirector>> enabled;
    return enabled;
}

void Forget(const CameraDirector* director) {
    auto& enabled = Enabled();
    enabled.erase(std::remove_if(enabled.begin(), enabled.end(),
                                 [director](const WeakRef<CameraDirector>& entry) {
                                     return entry.get() == nullptr || entry.get() == director;
                                 }),
                  enabled.end());
}

void EvaluatePose(const CameraPoseTrack& track, float time) {
    Transform* target = track.target.get();
    if (target == nullptr || track.keys.empty()) {
        return;
    }
    // The keys must be in time order. Outside their range the first or last pose holds; between
    // keys at 1 and 3 seconds, time 1.5 gives t = 0.25.
    const auto after = std::find_if(track.keys.begin(), track.keys.end(),
                                    [time](const CameraPoseKey& key) { return key.time > time; });
    CameraPoseKey pose;
    if (after == track.keys.begin()) {
        pose = track.keys.front();
    } else if (after == track.keys.end()) {
        pose = track.keys.back();
    } else {
        const CameraPoseKey& a = *(after - 1);
        const CameraPoseKey& b = *after;
        const float span = b.time - a.time;
        const float t = span > 0.0f ? (time - a.time) / span : 1.0f;
        pose.position = a.position + (b.position - a.position) * t;
        pose.rotation = Quaternion::Slerp(a.rotation, b.rotation, t);
        pose.fieldOfView = a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t;
    }
    target->SetPositionAndRotation(pose.position, pose.rotation);
    if (VirtualCamera* lens = track.lens.get()) {
        lens->lens.fieldOfView = pose.fieldOfView;
    }
}

} // namespace

// The timeline is copied, but not the play state, the current time or the signal progress.
CameraDirector::CameraDirector(const CameraDirector& other)
    : Behaviour(other), duration(other.duration), wrapMode(other.wrapMode),
      useUnscaledTime(other.useUnscaledTime), cameraTracks(other.cameraTracks), poseTracks(other.poseTracks),
      signals(other.signals), markers(other.markers) {}

CameraDirector::~CameraDirector() {
    // The brains know this director only by its address, so their entries must go before it does.
    ReleaseBrains();
    Forget(this);
}

void CameraDirector::Play() {
    if (playState == PlayState::Playing) {
        return;
    }
    if (playState == PlayState::Stopped) {
        // Signals before the starting time are passed over, and one exactly at it still runs. A
        // resume from pause skips this, so the signals already run are not repeated.
        MarkSignalTime(currentTime);
        ++jumps;
    }
    playState = PlayState::Playing;
    Evaluate();
    played.Raise(this);
}

void CameraDirector::Pause() {
    if (playState != PlayState::Playing) {
        return;
    }
    // The overrides stay in place, so the current shot holds during the pause.
    playState = PlayState::Paused;
    paused.Raise(this);
}

void CameraDirector::Resume() {
    if (playState == PlayState::Paused) {
        Play();
    }
}

void CameraDirector::Stop() {
    if (playState == PlayState::Stopped) {
        return;
    }
    // State, time and brains are settled before the event, so a listener may call Play again. The
    // signal mark can stay as it is, since Play sets it on a start from stopped.
    playState = PlayState::Stopped;
    currentTime = 0.0f;
    ++jumps;
    ReleaseBrains();
    stopped.Raise(this);
}

void CameraDirector::SetTime(float seconds) {
    // A negative duration counts as 0, because std::clamp needs its upper bound not to be below
    // the lower.
    currentTime = std::clamp(seconds, 0.0f, std::max(duration, 0.0f));
    MarkSignalTime(currentTime);
    ++jumps;
    Evaluate();
}

int CameraDirector::BindCameraTracks(std::string_view trackName, CameraBrain* brain) {
    int bound = 0;
    for (CameraTrack& track : cameraTracks) {
        if (track.name == trackName) {
            track.boundBrain = brain;
            ++bound;
        }
    }
    return bound;
}

const DirectorMarker* CameraDirector::FirstMarker(std::string_view type) const {
    const DirectorMarker* first = nullptr;
    for (const DirectorMarker& marker : markers) {
        // The markers need no order; among equal times the one listed first is kept.
        if (marker.type == type && (first == nullptr || marker.time < first->time)) {
            first = &marker;
        }
    }
    return first;
}

void CameraDirector::Tick(float scaledDelta, float unscaledDelta) {
    if (playState != PlayState::Playing) {
        return;
    }
    const float delta = std::max(useUnscaledTime ? unscaledDelta : scaledDelta, 0.0f);
    float next = currentTime + delta;
    if (wrapMode == WrapMode::Loop && duration > 0.0f && next >= duration) {
        const unsigned before = jumps;
        // With a duration of 10, a time of 9.8 and a delta of 0.5, the signals up to 10 run first;
        // the time then becomes 0.3 and the mark 0, so the signals from 0 to 0.3 run further down.
        RunSignals(duration);
        // A receiver that sought, stopped or paused has settled the time, and going on would
        // overwrite it.
        if (before != jumps || playState != PlayState::Playing) {
            return;
        }
        next = std::fmod(next, duration);
        MarkSignalTime(0.0f);
    }
    // Every mode but Loop holds the time at the end, but only None also stops there.
    const bool reachedEnd = wrapMode != WrapMode::Loop && next >= duration;
    currentTime = reachedEnd ? std::max(duration, 0.0f) : next;
    Evaluate();
    const unsigned before = jumps;
    RunSignals(currentTime);
    // If a receiver at the end seeks back to 0, the counter differs and the director plays on.
    if (reachedEnd && wrapMode == WrapMode::None && before == jumps && playState == PlayState::Playing) {
        Stop();
    }
}

void CameraDirector::MarkSignalTime(float seconds) {
    // The list matters only for signals exactly at the mark, as earlier ones are ruled out by
    // their time, so it starts empty whenever the mark is set.
    signalsRunUpTo = seconds;
    ranAtMark.clear();
}

void CameraDirector::RunSignals(float to) {
    std::vector<std::size_t> due(signals.size());
    std::iota(due.begin(), due.end(), std::size_t{0});
    std::erase_if(due, [&](std::size_t i) {
        const float t = signals[i].time;
        const bool alreadyRan =
            t == signalsRunUpTo && std::find(ranAtMark.begin(), ranAtMark.end(), i) != ranAtMark.end();
        // Both ends count: with the mark at 1 and a target of 2, signals at 1 that haven't run
        // yet, at 1.5 and at 2 are due.
        return t > to || t < signalsRunUpTo || alreadyRan;
    });
    // The stable sort keeps signals of equal time in their listed order.
    std::stable_sort(due.begin(), due.end(),
                     [this](std::size_t a, std::size_t b) { return signals[a].time < signals[b].time; });
    const unsigned generation = jumps;
    for (const std::size_t index : due) {
        if (generation != jumps || playState != PlayState::Playing) {
            return;
        }
        if (signals[index].time != signalsRunUpTo) {
            MarkSignalTime(signals[index].time);
        }
        // Noted before the call, so a receiver that pauses the director isn't called again after
        // the resume, while the others due at that time still are.
        ranAtMark.push_back(index);
        // The copy keeps the function alive even if the receiver changes the signal list.
        if (const auto receiver = signals[index].receiver) {
            receiver();
        }
    }
    // Setting an unchanged mark again would clear the list and let the signals at that time run
    // twice.
    if (generation == jumps && playState == PlayState::Playing && to != signalsRunUpTo) {
        MarkSignalTime(to);
    }
}

void CameraDirector::Evaluate() {
    for (const CameraTrack& track : cameraTracks) {
        CameraBrain* brain = track.boundBrain.get();
        if (brain == nullptr) {
            continue;
        }
        const auto shot = std::find_if(track.shots.begin(), track.shots.end(), [this](const CameraShot& s) {
            // The end is exclusive except at the end of the timeline: with shots 0 to 5 and 5 to
            // 10 and a duration of 10, time 5 shows the second, and so does time 10. Where shots
            // overlap, the first listed wins.
            return currentTime >= s.start &&
                   (currentTime < s.end || (currentTime == s.end && s.end >= duration));
        });
        if (shot != track.shots.end() && shot->camera) {
            brain->SetCameraOverride(this, shot->camera.get(), shot->blendIn);
        } else {
            // A gap or a shot without a camera returns the brain to its other overrides and the
            // priorities.
            brain->ReleaseCameraOverride(this);
        }
    }
    for (const CameraPoseTrack& track : poseTracks) {
        EvaluatePose(track, currentTime);
    }
}

void CameraDirector::ReleaseBrains() {
    for (const CameraTrack& track : cameraTracks) {
        if (CameraBrain* brain = track.boundBrain.get()) {
            brain->ReleaseCameraOverride(this);
        }
    }
}

std::vector<CameraDirector*> CameraDirector::AllEnabled() {
    std::vector<CameraDirector*> directors;
    for (const auto& entry : Enabled()) {
        if (CameraDirector* director = entry.get(); director != nullptr && director->isActiveAndEnabled()) {
            directors.push_back(director);
        }
    }
    return directors;
}

void CameraDirector::OnEnable() {
    Forget(this);
    Enabled().emplace_back(this);
}

void CameraDirector::OnDisable() {
    // Off the list before Stop raises its event, so a listener that calls AllEnabled no longer
    // finds this director.
    Forget(this);
    Stop();
}

} // namespace engine
