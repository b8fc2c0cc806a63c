#pragma once

#include <cstddef>
#include <functional>

// Work handed back to the main thread: outside services (the backend, ads) post their answers here
// and the frame loop runs them at the start of the next frame, so a caller's callback never runs
// inside the call that asked for it.
//
// Rules:
//   - Post may be called from any thread; tasks run on the main thread, in the order posted.
//   - A pump runs only the tasks posted before it began; tasks posted while it runs wait for the
//     next pump, so a callback that asks again cannot loop within one frame.
//   - An exception thrown by a task is logged and the pump goes on.
//   - An engine reset drops every waiting task.

namespace engine {

// The queue of main-thread work; see the banner above.
class MainThreadQueue {
public:
    static void Post(std::function<void()> task);
    // Runs what was waiting; returns how many tasks ran.
    static std::size_t Pump();
    static std::size_t Pending();
    static void Clear();
    // Adds Pump to the start of every frame and Clear to the engine reset (once).
    static void Install();
};

} // namespace engine
