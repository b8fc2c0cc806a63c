#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace Zentavo::Autoplay {

// One thing the scripted player does between two races, as a player would through the screens:
// claim the daily reward, upgrade the car, fit a part, open a pack. The driver runs the visits in
// the order they were registered, one frame at a time, before each race.
class AutoplayVisit {
public:
    virtual ~AutoplayVisit() = default;

    // Called once as the visit starts (between two races).
    virtual void Begin() {}
    // One frame of the visit; true once it is over. Each action done prints one line to output.
    virtual bool Step(std::ostream& output) = 0;

    using Factory = std::function<std::unique_ptr<AutoplayVisit>()>;
    // Screen areas register their visits once at start-up.
    static void Register(Factory factory);
    static std::vector<std::unique_ptr<AutoplayVisit>> CreateAll();
    static void ClearRegistered();
};

} // namespace Zentavo::Autoplay
