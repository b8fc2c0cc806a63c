#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// The times of the last frames, for the overlay and the frame benchmark: percentiles by the
// nearest-rank rule over what is kept (the newest `capacity` frames).
class FrameTimes {
public:
    explicit FrameTimes(std::size_t capacity = 600) : capacity(capacity == 0 ? 1 : capacity) {}

    void Add(float seconds);
    std::size_t count() const { return times.size(); }
    // The time that p percent of the kept frames take at most (p in 0..100); 0 with no frames.
    float Percentile(float p) const;

private:
    std::size_t capacity;
    std::size_t next = 0;
    std::vector<float> times;
};

} // namespace engine
