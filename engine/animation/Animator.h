#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/events/Event.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A call placed in a state's clip; it runs when playing passes its time.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::function<void()> receiver;
};

// One named state of an animator: a clip of some seconds that holds on its last frame or loops.
struct AnimatorState {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
};

// A state machine of named states switched by the game. The current state's clip plays on the
// scaled clock (or the unscaled one) at `speed`; its events run in time order as playing passes
// them, once per pass of a looping clip. Playing a state starts its clip from the start (or from a
// normalised time); playing a state the animator does not have logs a warning and changes nothing.
// CrossFade switches at once: how anything blends between states is up to whoever reads them.
class Animator : public MonoBehaviour {
public:
    Animator() = default;
    Animator(const Animator& other);

    std::vector<AnimatorState> states;
    float speed = 1.0f;
    bool useUnscaledTime = false;

    // Raised with the new state's name each time a state starts playing.
    Event<const std::string&> stateChanged;

    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    void CrossFade(std::string_view stateName, float transitionSeconds);

    bool HasState(std::string_view stateName) const;
    AnimatorState* FindState(std::string_view stateName);
    const std::string& CurrentStateName() const { return currentState; }
    bool IsInState(std::string_view stateName) const { return currentState == stateName; }
    // Seconds into the current clip, and that as a share of its length (above 1 once a held clip
    // has ended).
    float StateTime() const { return stateTime; }
    float NormalizedTime() const;

    // Binds every event of that function name, in every state, to the receiver; the number bound.
    int BindEvent(std::string_view functionName, std::function<void()> receiver);

    // Moves the clip on by a frame of the chosen clock.
    void Advance(float deltaTime);

    void Update() override;

private:
    void RunEvents(const AnimatorState& state, float from, float to);

    std::string currentState;
    float stateTime = 0.0f;
    bool startPending = false;
};

} // namespace engine
