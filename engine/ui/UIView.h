#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace engine {

// A screen of the UI: a branch of a UI tree known by name and category, shown and hidden as a
// whole. Show and Hide change what the view is (visible or not) and send a view message
// (UIMessages::onViewMessage) as they begin, so view managers can follow; PlayShowAnimation and
// PlayHideAnimation only change what is drawn (a covering popup hides the views beneath it) and
// send nothing. A hidden view's object is inactive; headless, showing and hiding take no time.
//
// Rules of use:
//   - a view shown twice sends one message; hiding a hidden view does nothing;
//   - Find looks through inactive objects too, so a hidden view can be found to be shown.
class UIView final : public Behaviour {
public:
    std::string viewName;
    std::string viewCategory;

    bool IsVisible() const { return visible; }
    // Visible, and not covered by a hide animation.
    bool IsDrawnVisible() const { return visible && !covered; }

    void Show();
    void Hide();
    void PlayShowAnimation();
    void PlayHideAnimation();

    // The first view of that name and category in the loaded scenes (and the persistent one).
    static UIView* Find(const std::string& name, const std::string& category);
    // The first such view that is visible, or nullptr.
    static UIView* FindVisible(const std::string& name, const std::string& category);
    static std::vector<UIView*> All();

    // The view starts hidden: its object is deactivated when it wakes.
    void Awake() override;

private:
    void ApplyActive();

    bool visible = false;
    bool covered = false;
};

} // namespace engine
