/*
 * Hands due notifications to one process-wide backend, which starts as a recording one and is
 * replaced through SetBackend. The slot behind Current is kept non-null, so ShowDue and backend
 * can dereference it unchecked. Making a desktop backend does not install it; the caller passes it
 * on to SetBackend.
 */
#include "engine/platform/DesktopNotifier.h"

#include "engine/log/Debug.h"

#ifdef ZENTAVO_HAVE_LIBNOTIFY
#include <libnotify/notify.h>
#endif

namespace engine {

namespace {

#ifdef ZENTAVO_HAVE_LIBNOTIFY
// The desktop's notification service. Texts go as they are: the service shows them as plain text.
class LibnotifyNotifier final : public DesktopNotifierBackend {
public:
    LibnotifyNotifier() : ready(notify_init("Zentavo Racing") != 0) {}
    ~LibnotifyNotifier() override {
        if (ready) {
            notify_uninit();
        }
    }
    // A copy would call notify_uninit a second time from its own destructor.
    LibnotifyNotifier(const LibnotifyNotifier&) = delete;
    LibnotifyNotifier& operator=(const LibnotifyNotifier&) = delete;

    bool Show(const LocalNotification& notification) override {
        if (!ready) {
            return false;
        }
        NotifyNotification* shown =
            notify_notification_new(notification.title.c_str(), notification.text.c_str(), nullptr);
        // GLib expects the error pointer to be null on entry and fills it on failure; the error is
        // then ours to free.
        GError* error = nullptr;
        const bool ok = notify_notification_show(shown, &error) != 0;
        if (error != nullptr) {
            Debug::LogWarning(std::string("A desktop notification could not be shown: ") + error->message);
            g_error_free(error);
        }
        // Drops the reference notify_notification_new gave us, whether or not showing succeeded.
        g_object_unref(G_OBJECT(shown));
        return ok;
    }

private:
    bool ready;
};
#endif

std::unique_ptr<DesktopNotifierBackend>& Current() {
    static std::unique_ptr<DesktopNotifierBackend> backend = std::make_unique<RecordingDesktopNotifier>();
    return backend;
}

} // namespace

// Counts entries handed over, not shown: three due entries with one failed Show still return 3.
int DesktopNotifier::ShowDue(DateTime nowUtc) {
    int handed = 0;
    for (const LocalNotification& due : LocalNotifications::TakeDue(nowUtc)) {
        backend().Show(due);
        ++handed;
    }
    return handed;
}

std::unique_ptr<DesktopNotifierBackend> DesktopNotifier::MakeDesktopBackend() {
#ifdef ZENTAVO_HAVE_LIBNOTIFY
    return std::make_unique<LibnotifyNotifier>();
#else
    return std::make_unique<RecordingDesktopNotifier>();
#endif
}

void DesktopNotifier::SetBackend(std::unique_ptr<DesktopNotifierBackend> backend) {
    // The previous backend is destroyed here, so references from backend() or recording() end with
    // it.
    Current() = backend ? std::move(backend) : std::make_unique<RecordingDesktopNotifier>();
}

DesktopNotifierBackend& DesktopNotifier::backend() {
    return *Current();
}

RecordingDesktopNotifier* DesktopNotifier::recording() {
    return dynamic_cast<RecordingDesktopNotifier*>(Current().get());
}

// Tells how the game was built, not whether notify_init succeeded at run time.
bool DesktopNotifier::HasDesktopService() {
#ifdef ZENTAVO_HAVE_LIBNOTIFY
    return true;
#else
    return false;
#endif
}

} // namespace engine
