/*
 * Keeps the tween timeline in one shared state: a list that owns the top-level tweens, and a
 * registry that maps serials to them and to tweens nested in sequences. The factories build a
 * tween, register it through Add and hand back only its serial, which handles look up on use.
 * Update steps the list by index, since callbacks may create, kill or regroup tweens meanwhile.
 * Killed tweens stay listed until Purge unregisters and destroys them, and Update leaves that to
 * its outermost call.
 */
#include "engine/tween/TweenManager.h"

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct TweenState {
    // Declared before `active` so it outlives the tweens while they are destroyed.
    std::unordered_map<std::uint64_t, Tween*> registry;
    // Top-level tweens only. One moved into a sequence leaves this list but keeps its registry
    // entry, so its handles still resolve.
    std::vector<std::unique_ptr<Tween>> active;
    // Starts at 1 because handles treat serial 0 as empty.
    std::uint64_t nextSerial = 1;
    std::uint32_t nextShakeSeed = 0x9E3779B9u;
    // Depth of running Update calls, so an Update made from a callback does not purge tweens the
    // outer one is still stepping.
    int updating = 0;
};

TweenState& State() {
    static TweenState state;
    return state;
}

// Must run before the tween is destroyed, as it reads the serial and walks the children. The
// children's entries go too, or they would point at tweens destroyed with their sequence.
void Unregister(Tween& tween) {
    TweenState& s = State();
    s.registry.erase(tween.serial());
    if (tween.IsSequence())
        static_cast<const Sequence&>(tween).ForEachChild(
            [&s](Tween& child) { s.registry.erase(child.serial()); });
}

// Returns how many live tweens matched, counting those whose action threw inside Guarded. Nested
// tweens are not in the list, so they are never matched.
template <class Match> int ForEachTopLevel(Match&& match, const std::function<void(Tween&)>& action) {
    TweenState& s = State();
    int reached = 0;
    // By index over the tweens present now: actions may call back and create more.
    const std::size_t count = s.active.size();
    // The second bound matters when an action shrinks the list, for instance by moving a tween
    // into a sequence.
    for (std::size_t i = 0; i < count && i < s.active.size(); ++i) {
        // Refers to the tween, not to its list slot, so it stays valid when a new tween makes the
        // vector reallocate.
        Tween& t = *s.active[i];
        if (t.killed() || !match(t))
            continue;
        action(t);
        ++reached;
    }
    return reached;
}

// Logs whatever the action throws, so that one failing callback does not keep the tweens after it
// from their turn.
void Guarded(Tween& tween, const std::function<void(Tween&)>& action) {
    try {
        action(tween);
    } catch (const std::exception& exception) {
        Debug::LogException(exception, "tween");
    } catch (...) {
        Debug::LogError("tween: unknown exception");
    }
}

// A sine of `vibrato` full swings under an envelope that stays at 1 up to the first peak, then
// falls linearly to 0. With vibrato 10 the first peak is at u = 0.025 and reaches the full punch;
// at u = 0.525 the envelope is 0.475 / 0.975, so that peak reaches about 0.49. Negative
// half-swings are scaled by elasticity.
float PunchWave(float u, int vibrato, float elasticity) {
    u = Mathf::Clamp01(u);
    const int swings = Mathf::Max(1, vibrato);
    const float firstPeak = 1.0f / (4.0f * static_cast<float>(swings));
    const float envelope = u <= firstPeak ? 1.0f : (1.0f - u) / (1.0f - firstPeak);
    const float wave = std::sin(2.0f * Mathf::PI * static_cast<float>(swings) * u) * envelope;
    return wave >= 0.0f ? wave : wave * Mathf::Clamp01(elasticity);
}

// Small deterministic generator so a shake looks the same on every run and machine.
float NextUnit(std::uint32_t& state) {
    // A xorshift step: a state of zero would stay zero, so seeds must be non-zero.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The top 24 bits fit a float exactly, which keeps the result in [0, 1).
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}

std::vector<Vector3> ShakePoints(float duration, Vector3 strength, int vibrato, float randomness,
                                 bool fadeOut, std::uint32_t seed) {
    // At least two moves, so there is a jittered point between the two zero ends. Vibrato 10 over
    // 0.5 seconds gives 5 moves and 6 points, with fade-out sizes 0.8, 0.6, 0.4 and 0.2 in
    // between.
    const int moves = Mathf::Max(2, Mathf::RoundToInt(static_cast<float>(Mathf::Max(1, vibrato)) * duration));
    const float turn = Mathf::Clamp(randomness, 0.0f, 180.0f) / 180.0f;
    std::vector<Vector3> points;
    points.reserve(static_cast<std::size_t>(moves) + 1);
    points.push_back(Vector3::zero());
    Vector3 direction = Vector3::right();
    for (int k = 1; k < moves; ++k) {
        const Vector3 random(NextUnit(seed) * 2.0f - 1.0f, NextUnit(seed) * 2.0f - 1.0f,
                             NextUnit(seed) * 2.0f - 1.0f);
        // A turn of 0 goes straight back along the last direction, 1 takes the random direction,
        // and values between blend the two.
        Vector3 next = Vector3::Lerp(-direction, random.normalized(), turn).normalized();
        // The blend can cancel out when both directions oppose each other; going straight back
        // avoids a move of no size.
        if (next.sqrMagnitude() == 0.0f)
            next = -direction;
        direction = next;
        const float size = fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(moves) : 1.0f;
        points.push_back(Vector3::Scale(direction, strength) * size);
    }
    points.push_back(Vector3::zero());
    return points;
}

} // namespace

Tween* detail::FindTween(std::uint64_t serial) {
    TweenState& s = State();
    const auto found = s.registry.find(serial);
    return found != s.registry.end() ? found->second : nullptr;
}

TweenHandle TweenManager::Add(std::unique_ptr<Tween> tween) {
    TweenState& s = State();
    tween->serial_ = s.nextSerial++;
    s.registry[tween->serial_] = tween.get();
    const TweenHandle handle(tween->serial_);
    s.active.push_back(std::move(tween));
    return handle;
}

TweenHandle TweenManager::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                Vector3 punch, float duration, int vibrato, float elasticity) {
    auto tween = std::make_unique<ValueTween<Vector3>>(std::move(getter), std::move(setter), punch, duration);
    // Makes the end value start + punch. The evaluator ignores it, but incremental loops add that
    // difference per loop.
    tween->SetRelative(true);
    tween->SetEvaluator(
        [punch, vibrato, elasticity](const Vector3& start, const Vector3&, float eased, float) {
            return start + punch * PunchWave(eased, vibrato, elasticity);
        });
    return Add(std::move(tween));
}

TweenHandle TweenManager::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                float duration, Vector3 strength, int vibrato, float randomness,
                                bool fadeOut) {
    TweenState& s = State();
    const std::uint32_t seed = s.nextShakeSeed;
    s.nextShakeSeed = s.nextShakeSeed * 1664525u + 1013904223u;
    if (s.nextShakeSeed == 0)
        s.nextShakeSeed = 1;
    auto points = ShakePoints(duration, strength, vibrato, randomness, fadeOut, seed == 0 ? 1u : seed);
    auto tween = std::make_unique<ValueTween<Vector3>>(std::move(getter), std::move(setter), Vector3::zero(),
                                                       duration);
    // With a zero end value this makes end equal start, so incremental loops do not drift.
    tween->SetRelative(true);
    tween->SetEvaluator(
        [points = std::move(points)](const Vector3& start, const Vector3&, float eased, float) {
            const float at = Mathf::Clamp01(eased) * static_cast<float>(points.size() - 1);
            // Capped at the last segment: with 6 points, progress 1 gives at = 5, index 4 and part
            // 1, which lands exactly on the final zero point.
            const std::size_t index = std::min(static_cast<std::size_t>(at), points.size() - 2);
            const float part = at - static_cast<float>(index);
            return start + Vector3::LerpUnclamped(points[index], points[index + 1], part);
        });
    // Keeps the moves evenly spaced in time; the default ease would rush the early ones.
    tween->ease = Ease::Linear;
    return Add(std::move(tween));
}

// An empty interval serves as the timer. The callback is attached after Add because the handle
// finds the tween through the registry.
TweenHandle TweenManager::DelayedCall(float seconds, std::function<void()> callback) {
    auto sequence = std::make_unique<Sequence>();
    sequence->AppendInterval(seconds);
    TweenHandle handle = Add(std::move(sequence));
    handle.OnComplete(std::move(callback));
    return handle;
}

SequenceHandle TweenManager::CreateSequence() {
    return SequenceHandle(Add(std::make_unique<Sequence>()).serial());
}

Sequence* TweenManager::FindSequence(std::uint64_t serial) {
    Tween* t = detail::FindTween(serial);
    return t != nullptr && t->IsSequence() ? static_cast<Sequence*>(t) : nullptr;
}

bool TweenManager::MoveIntoSequence(std::uint64_t sequence, std::uint64_t tween,
                                    const std::function<void(Sequence&, std::unique_ptr<Tween>)>& place) {
    TweenState& s = State();
    Sequence* owner = FindSequence(sequence);
    if (owner == nullptr || owner->killed() || sequence == tween)
        return false;
    if (owner->started()) {
        Debug::LogWarning("tween: a sequence that has started takes no more tweens");
        return false;
    }
    const auto found =
        std::find_if(s.active.begin(), s.active.end(),
                     [tween](const std::unique_ptr<Tween>& t) { return t->serial() == tween; });
    // A tween already inside a sequence is not in the list, so it is refused here too.
    if (found == s.active.end() || (*found)->killed() || (*found)->started())
        return false;
    // Walk up from the owner: a sequence must not end up inside itself.
    for (const Sequence* up = owner; up != nullptr; up = up->parent())
        if (up == found->get())
            return false;
    // Ownership is taken before the slot is erased, or the erase would destroy the tween. Its
    // address and serial stay the same, so the registry needs no change.
    std::unique_ptr<Tween> moved = std::move(*found);
    s.active.erase(found);
    place(*owner, std::move(moved));
    return true;
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    TweenState& s = State();
    ++s.updating;
    const std::size_t count = s.active.size();
    for (std::size_t i = 0; i < count && i < s.active.size(); ++i) {
        Tween& t = *s.active[i];
        if (t.killed())
            continue;
        if (!t.TargetAlive()) {
            t.KillSilently();
            continue;
        }
        // Catches tweens completed between updates, for example through a handle, before they are
        // advanced again.
        if (t.complete() && t.autoKill && !t.backwards()) {
            t.Kill(false);
            continue;
        }
        const float delta = t.unscaledTime ? unscaledDelta : scaledDelta;
        Guarded(t, [delta](Tween& tween) { tween.Advance(delta); });
        if (!t.killed() && t.complete() && t.autoKill && !t.backwards())
            t.Kill(false);
    }
    --s.updating;
    if (s.updating == 0)
        Purge();
}

void TweenManager::Purge() {
    TweenState& s = State();
    // Holds the dead tweens until the function returns, so their destructors run once the list is
    // compact and the registry no longer knows them.
    std::vector<std::unique_ptr<Tween>> dead;
    for (auto& t : s.active)
        if (t->killed())
            dead.push_back(std::move(t));
    s.active.erase(std::remove(s.active.begin(), s.active.end(), nullptr), s.active.end());
    for (auto& t : dead)
        Unregister(*t);
}

int TweenManager::KillAll(bool complete) {
    return ForEachTopLevel([](const Tween&) { return true; },
                           [complete](Tween& t) { Guarded(t, [complete](Tween& x) { x.Kill(complete); }); });
}

int TweenManager::Kill(std::string_view id, bool complete) {
    return ForEachTopLevel([id](const Tween& t) { return t.id == id; },
                           [complete](Tween& t) { Guarded(t, [complete](Tween& x) { x.Kill(complete); }); });
}

int TweenManager::KillTweensOf(const void* target, bool complete) {
    // Tweens without a target store null, so a null argument would match all of them.
    if (target == nullptr)
        return 0;
    return ForEachTopLevel([target](const Tween& t) { return t.target == target; },
                           [complete](Tween& t) { Guarded(t, [complete](Tween& x) { x.Kill(complete); }); });
}

int TweenManager::CompleteAll() {
    // Tweens already complete are skipped, so they are not counted.
    return ForEachTopLevel([](const Tween& t) { return !t.complete(); },
                           [](Tween& t) { Guarded(t, [](Tween& x) { x.Complete(); }); });
}

int TweenManager::Complete(std::string_view id) {
    return ForEachTopLevel([id](const Tween& t) { return !t.complete() && t.id == id; },
                           [](Tween& t) { Guarded(t, [](Tween& x) { x.Complete(); }); });
}

int TweenManager::CompleteTweensOf(const void* target) {
    if (target == nullptr)
        return 0;
    return ForEachTopLevel([target](const Tween& t) { return !t.complete() && t.target == target; },
                           [](Tween& t) { Guarded(t, [](Tween& x) { x.Complete(); }); });
}

bool TweenManager::IsTweening(const void* target) {
    if (target == nullptr)
        return false;
    // Uses the walk only for its count; a paused tween does not count as tweening.
    return ForEachTopLevel(
               [target](const Tween& t) { return t.target == target && t.playing() && !t.complete(); },
               [](Tween&) {}) > 0;
}

bool TweenManager::IsTweening(std::string_view id) {
    return ForEachTopLevel([id](const Tween& t) { return t.id == id && t.playing() && !t.complete(); },
                           [](Tween&) {}) > 0;
}

void TweenManager::Clear() {
    TweenState& s = State();
    for (auto& t : s.active)
        t->KillSilently();
    // Inside a callback the tweens are only marked here, and the running Update drops them when it
    // ends.
    if (s.updating == 0)
        Purge();
}

} // namespace engine
