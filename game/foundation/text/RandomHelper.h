#pragma once

namespace Zentavo::Common {

// Seeds for the engine's shared random generator, so choices that must repeat (the car of the day, a
// driver's name) come out the same every time; the caller's draws that follow come from that seed.
class RandomHelper {
public:
    // year * 360 + month * 30 + day of the network-corrected local date.
    static void SetRandomSeedToDaily();
    static void SetRandomSeedForDriverName(int raceSOInstanceId);
    // The daily seed of the local date at that moment's clock.
    static int DailySeed();
};

} // namespace Zentavo::Common
