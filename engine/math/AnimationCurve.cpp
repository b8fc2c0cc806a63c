/*
 * Evaluates and edits a curve through keyframes, using cubic Hermite interpolation between
 * neighbouring keys. The methods share keys_, kept in ascending order of time with no two keys at
 * the same time; Evaluate's search and its divisions depend on that. SetKeys establishes the order
 * for a whole list, and InsertSorted keeps it for single keys.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero in the slope, so the curve becomes a single key with the
    // start value.
    if (timeStart == timeEnd)
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    // Only the two tangents facing each other shape the segment; the outer ones can be zero
    // because Evaluate holds the end values outside the keys.
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd)
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty())
        return 0.0f;
    // Written so a NaN time lands on the first key rather than past the end.
    if (!(time > keys_.front().time))
        return keys_.front().value;
    if (time >= keys_.back().time)
        return keys_.back().value;
    // The checks above leave a time strictly between the first and last key, so the result is
    // neither begin nor end and the key before it exists.
    const auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *after;
    const Keyframe& k0 = *(after - 1);
    // An infinite tangent marks a step: the earlier value holds until the next key's time, where
    // that key takes over. The formula below would give infinity or NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent))
        return k0.value;
    const float span = k1.time - k0.time;
    const float s = (time - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span. For
    // Linear(0, 0, 2, 10) at time 1, the slope is 5 and s is 0.5: 0 + 1.25 + 5 - 1.25 = 5.
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

int AnimationCurve::InsertSorted(const Keyframe& key) {
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    // Times are compared exactly; an occupied time changes nothing and gives -1.
    if (at != keys_.end() && at->time == key.time)
        return -1;
    const auto inserted = keys_.insert(at, key);
    return static_cast<int>(inserted - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    const int index = InsertSorted(Keyframe(time, value));
    // Only the new key gets a fitted slope; its neighbours keep their tangents.
    if (index >= 0)
        SmoothTangents(index, 0.0f);
    return index;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    return InsertSorted(key);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length())
        return -1;
    const Keyframe previous = keys_[static_cast<std::size_t>(index)];
    // Removed first, so a key can be changed without colliding with its own time. The returned
    // index may differ: with keys at 0, 1 and 2, moving the first to 1.5 gives 1.
    keys_.erase(keys_.begin() + index);
    const int moved = InsertSorted(key);
    if (moved < 0)
        InsertSorted(previous);
    return moved;
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length())
        return;
    keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    if (index < 0 || index >= length())
        return;
    const auto i = static_cast<std::size_t>(index);
    float slope = 0.0f;
    if (keys_.size() > 1) {
        // An end key stands in for its missing neighbour, which gives a one-sided slope. With
        // values 0, 5, 4 at times 0, 1, 2 the slopes are 5, 2 and -1.
        const Keyframe& before = keys_[i == 0 ? 0 : i - 1];
        const Keyframe& after = keys_[i + 1 == keys_.size() ? i : i + 1];
        slope = (after.value - before.value) / (after.time - before.time);
    }
    // Weight 0 keeps the full slope and 1 flattens it; values outside that range are clamped.
    slope *= 1.0f - std::clamp(weight, 0.0f, 1.0f);
    keys_[i].inTangent = slope;
    keys_[i].outTangent = slope;
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // The stable sort keeps keys of equal time in the order given, so unique keeps the first of
    // them.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
               keys.end());
    keys_ = std::move(keys);
}

} // namespace engine
