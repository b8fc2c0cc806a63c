#pragma once

#include "engine/clock/DateTime.h"
#include "engine/platform/LocalNotifications.h"

#include <memory>
#include <vector>

// Showing due local notifications on the desktop while the game runs. The schedule itself is
// LocalNotifications'; ShowDue hands every entry that is due to the backend once. Headless the
// backend records what it was asked to show; the window installs the desktop backend, which uses
// the desktop's notification service (libnotify) where the game was built with it and records
// otherwise. A backend that fails to show an entry reports false; the entry is not shown again.

namespace engine {

// Where due notifications go.
class DesktopNotifierBackend {
public:
    virtual ~DesktopNotifierBackend() = default;
    virtual bool Show(const LocalNotification& notification) = 0;
};

// Keeps what it was asked to show (headless, tests, builds without a notification service).
class RecordingDesktopNotifier final : public DesktopNotifierBackend {
public:
    bool Show(const LocalNotification& notification) override {
        shown.push_back(notification);
        return true;
    }
    std::vector<LocalNotification> shown;
};

// The front of desktop notifications; see the banner above.
class DesktopNotifier {
public:
    // How many entries were handed to the backend.
    static int ShowDue(DateTime nowUtc);
    // The desktop's notification service when built with it, else a recording backend.
    static std::unique_ptr<DesktopNotifierBackend> MakeDesktopBackend();
    // nullptr puts a recording backend back.
    static void SetBackend(std::unique_ptr<DesktopNotifierBackend> backend);
    static DesktopNotifierBackend& backend();
    // The recording backend in use, or nullptr.
    static RecordingDesktopNotifier* recording();
    static bool HasDesktopService();
};

} // namespace engine
