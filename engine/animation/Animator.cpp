/*
 * Plays named states against the frame clock and calls the receivers bound to their timed events.
 * Play chooses the state and its starting time, Update passes the frame's delta to Advance, and
 * Advance hands RunEvents the stretch of time just covered. A receiver may itself call Play, so
 * RunEvents drops its remaining events once another state is current.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Time.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

// A copy has the states but plays nothing yet, and nobody listens to it.
Animator::Animator(const Animator& other)
    : MonoBehaviour(other), states(other.states), speed(other.speed), useUnscaledTime(other.useUnscaledTime) {
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    AnimatorState* state = FindState(stateName);
    if (state == nullptr) {
        Debug::LogWarning("Animator has no state \"" + std::string(stateName) + "\"");
        return;
    }
    currentState = state->name;
    // Starting at 0.25 of a 2 s clip gives 0.5 s; negative starts become 0.
    stateTime = std::max(normalizedTime, 0.0f) * state->length;
    // Events right at the starting time run with the first frame that moves the clip.
    startPending = true;
    stateChanged.Raise(currentState);
}

void Animator::CrossFade(std::string_view stateName, float transitionSeconds) {
    (void)transitionSeconds;
    Play(stateName);
}

bool Animator::HasState(std::string_view stateName) const {
    return std::any_of(states.begin(), states.end(),
                       [stateName](const AnimatorState& state) { return state.name == stateName; });
}

// The pointer goes into states, so it is valid only until that list changes; the first of equal
// names wins.
AnimatorState* Animator::FindState(std::string_view stateName) {
    const auto found = std::find_if(states.begin(), states.end(), [stateName](const AnimatorState& state) {
        return state.name == stateName;
    });
    return found != states.end() ? &*found : nullptr;
}

// A clip that does not loop keeps counting past its end, so 3 s into a 2 s clip gives 1.5.
float Animator::NormalizedTime() const {
    const auto found = std::find_if(states.begin(), states.end(), [this](const AnimatorState& state) {
        return state.name == currentState;
    });
    if (found == states.end() || found->length <= 0.0f) {
        return 0.0f;
    }
    return stateTime / found->length;
}

// Sets the receiver on every event of that name in every state, replacing an earlier one; 0 means
// no event matched.
int Animator::BindEvent(std::string_view functionName, std::function<void()> receiver) {
    int bound = 0;
    for (AnimatorState& state : states) {
        for (AnimationEvent& event : state.events) {
            if (event.functionName == functionName) {
                event.receiver = receiver;
                ++bound;
            }
        }
    }
    return bound;
}

void Animator::Update() {
    Advance(useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

void Animator::Advance(float deltaTime) {
    const AnimatorState* state = FindState(currentState);
    if (state == nullptr || deltaTime <= 0.0f || speed <= 0.0f) {
        return;
    }
    const std::string playing = currentState;
    // RunEvents leaves out the start of its range, so after Play the range begins just below
    // stateTime; an event at 0 then still runs.
    float from = startPending ? std::nextafter(stateTime, -1.0f) : stateTime;
    startPending = false;
    float to = stateTime + deltaTime * speed;
    // A length of 0 goes this way even when looping, or the loop below would never end.
    if (!state->loop || state->length <= 0.0f) {
        stateTime = to;
        RunEvents(*state, from, to);
        return;
    }
    // A looping clip runs the events up to its end, then starts over, as often as the frame spans.
    while (to >= state->length && currentState == playing) {
        // With length 1, stateTime 0.9 and a step of 0.3, to is 1.2: events up to 1.0 run here,
        // then those at 0, then those up to 0.2.
        RunEvents(*state, from, state->length);
        from = 0.0f;
        to -= state->length;
        // Events at time 0 belong to the next pass.
        stateTime = 0.0f;
        RunEvents(*state, -1.0f, 0.0f);
    }
    if (currentState == playing) {
        stateTime = to;
        RunEvents(*state, from, to);
    }
}

void Animator::RunEvents(const AnimatorState& state, float from, float to) {
    // Copies: a receiver may play another state, which replaces nothing here but ends this pass.
    const std::string playing = currentState;
    const std::vector<AnimationEvent> events = state.events;
    std::vector<const AnimationEvent*> due;
    for (const AnimationEvent& event : events) {
        // Excluding from and including to makes an event on a frame border run once, not twice.
        if (event.time > from && event.time <= to) {
            due.push_back(&event);
        }
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const AnimationEvent* a, const AnimationEvent* b) { return a->time < b->time; });
    for (const AnimationEvent* event : due) {
        if (currentState != playing) {
            return;
        }
        if (event->receiver) {
            event->receiver();
        }
    }
}

} // namespace engine
