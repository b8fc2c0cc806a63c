/*
 * Keeps skid marks in a ring: the list grows to MaxSegments, then the write position wraps round
 * and overwrites the oldest slot. Rising serials tell a replaced segment from the one a link was
 * made to.
 */
#include "game/vehicle/kit/KARVO_SkidmarksManager.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

int KARVO_SkidmarksManager::AddSkidMark(engine::Vector3 point, engine::Vector3 normal, float intensity,
                                        int lastIndex, int groundIndex) {
    Segment segment;
    segment.point = point;
    segment.normal = normal;
    segment.intensity = engine::Mathf::Clamp01(intensity);
    segment.groundIndex = groundIndex;
    segment.serial = ++serials;
    // An index outside the list, -1 included, leaves both links at -1.
    if (lastIndex >= 0 && lastIndex < static_cast<int>(marks.size())) {
        segment.previous = lastIndex;
        segment.previousSerial = marks[static_cast<std::size_t>(lastIndex)].serial;
    }
    // While the list grows, next equals its size, so push_back lands on the returned index.
    const int index = next;
    if (static_cast<int>(marks.size()) < MaxSegments) {
        marks.push_back(segment);
    } else {
        marks[static_cast<std::size_t>(index)] = segment;
    }
    next = (next + 1) % MaxSegments;
    return index;
}

KARVO_SkidmarksManager* KARVO_SkidmarksManager::FindOrCreate() {
    if (KARVO_SkidmarksManager* existing = engine::Object::FindObjectOfType<KARVO_SkidmarksManager>()) {
        return existing;
    }
    return engine::GameObject::Create("Skidmarks Manager")->AddComponent<KARVO_SkidmarksManager>();
}
