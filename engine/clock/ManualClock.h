#pragma once

#include "engine/clock/IClock.h"

namespace engine {

// A clock that stands still until told to move, for tests and for replays driven frame by frame.
class ManualClock final : public IClock {
public:
    explicit ManualClock(DateTime startUtc = DateTime::FromUtc(2024, 1, 1), TimeSpan localOffset = TimeSpan())
        : now(startUtc), offset(localOffset) {}

    DateTime NowUtc() const override { return now; }
    TimeSpan LocalOffsetAt(DateTime) const override { return offset; }

    void SetNowUtc(DateTime utc) { now = utc; }
    void Advance(TimeSpan span) { now += span; }
    void SetLocalOffset(TimeSpan localOffset) { offset = localOffset; }

private:
    DateTime now;
    TimeSpan offset;
};

} // namespace engine
