/*
 * Keeps frame times in a ring and sorts a copy for each percentile.
 */
#include "engine/frontend/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace engine {

void FrameTimes::Add(float seconds) {
    if (times.size() < capacity) {
        times.push_back(seconds);
        return;
    }
    // Once full, next marks the oldest time.
    times[next] = seconds;
    next = (next + 1) % capacity;
}

float FrameTimes::Percentile(float p) const {
    if (times.empty()) {
        return 0.0f;
    }
    std::vector<float> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const float clamped = std::clamp(p, 0.0f, 100.0f);
    // Ten times at p 95 give rank 10, index 9; p 0 is raised to rank 1.
    const auto rank =
        static_cast<std::size_t>(std::ceil(clamped / 100.0f * static_cast<float>(sorted.size())));
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

} // namespace engine
