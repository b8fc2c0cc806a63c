#pragma once

#include <memory>

namespace Zentavo::UI {

// A plain piece of a view or popup (no scene presence) that its UIManagerBase enables and
// disables: "count me as a full-screen view", "pause the game while shown". FirstInit runs once,
// inside the first OnEnableInit. IsEnabled is true between OnEnableInit and OnDisableInit, so the
// manager disables only pieces it enabled and an "off" never comes without its "on".
class ZentavoUIComponent {
public:
    virtual ~ZentavoUIComponent() = default;

    // Whether a popup enables this piece only once its show has finished.
    virtual bool InitAfterShow() const { return false; }
    virtual void FirstInit() {}
    virtual void OnEnableInit();
    virtual void OnDisableInit();

    // A copy for a cloned manager.
    virtual std::unique_ptr<ZentavoUIComponent> Clone() const = 0;

    bool IsInited() const { return isInited; }
    bool IsEnabled() const { return enabled; }

protected:
    ZentavoUIComponent() = default;
    // A copy is a new piece: not yet set up, not enabled.
    ZentavoUIComponent(const ZentavoUIComponent&) {}
    ZentavoUIComponent& operator=(const ZentavoUIComponent&) = delete;

    bool isInited = false;

private:
    bool enabled = false;
};

// The pieces of views.
class ViewComponent : public ZentavoUIComponent {
protected:
    ViewComponent() = default;
    ViewComponent(const ViewComponent&) = default;
};

// The pieces of popups.
class PopUpComponent : public ZentavoUIComponent {
protected:
    PopUpComponent() = default;
    PopUpComponent(const PopUpComponent&) = default;
};

} // namespace Zentavo::UI
