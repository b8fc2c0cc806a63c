#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"

#include <vector>

// The scene's skid marks: strips of segments that wheels lay down while they slide. A fixed number
// of segments is kept; the oldest give way to new ones, so a long race never grows the list.
class KARVO_SkidmarksManager : public engine::MonoBehaviour {
public:
    struct Segment {
        engine::Vector3 point;
        engine::Vector3 normal;
        float intensity = 0.0f;
        int groundIndex = 0;
        // The segment this one continues, or -1 at the start of a strip. The link holds only
        // while that slot still has the serial it had then: old segments are overwritten.
        int previous = -1;
        long long previousSerial = -1;
        long long serial = 0;

        bool ContinuesFrom(const Segment& other) const {
            return previous >= 0 && other.serial == previousSerial;
        }
    };

    static constexpr int MaxSegments = 2048;

    // Adds a segment continuing the strip whose last segment is lastIndex (-1 starts a new strip)
    // and returns its index, to be handed back with the next segment of the same strip.
    int AddSkidMark(engine::Vector3 point, engine::Vector3 normal, float intensity, int lastIndex,
                    int groundIndex);

    const std::vector<Segment>& segments() const { return marks; }
    // The scene's manager, made on a new "Skidmarks Manager" object when there is none.
    static KARVO_SkidmarksManager* FindOrCreate();

private:
    std::vector<Segment> marks;
    int next = 0;
    long long serials = 0;
};
