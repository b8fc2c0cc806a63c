#pragma once

#include "engine/math/Keyframe.h"

#include <cstddef>
#include <vector>

namespace engine {

// A designer curve over time: cubic Hermite segments between keys sorted by time. Outside the keys the
// curve holds the first or last value; an empty curve evaluates to 0 everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys may come in any order; they are sorted by time. Keys sharing a time keep the first one.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;

    // Adds a key with tangents smoothed from its neighbours. Returns its index, or -1 when a key already
    // sits at that time.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Replaces key `index`; the key moves to keep the order. Returns its new index, or -1 when the index
    // is out of range or another key already sits at the new time.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);
    // Sets the tangents of key `index` from the slope between its neighbours; weight 0 keeps the full
    // slope, larger weights flatten it.
    void SmoothTangents(int index, float weight);

    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_.at(static_cast<std::size_t>(index)); }

    bool operator==(const AnimationCurve&) const = default;

private:
    int InsertSorted(const Keyframe& key);

    std::vector<Keyframe> keys_;
};

} // namespace engine
