/*
 * Keeps two flags, visible and covered, and derives the object's active state from them in
 * ApplyActive, which each state change calls. Lookups by name and category scan the views anew on
 * each call, so nothing is cached.
 */
#include "engine/ui/UIView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIMessages.h"

namespace engine {

void UIView::Awake() {
    ApplyActive();
}

void UIView::ApplyActive() {
    gameObject()->SetActive(visible && !covered);
}

void UIView::Show() {
    if (visible) {
        return;
    }
    // Set before ApplyActive, so an Awake run by that activation sees the view as visible and does
    // not deactivate it again.
    visible = true;
    covered = false;
    ApplyActive();
    UIMessages::Send(UIViewMessage{this, UIViewMessage::Kind::Show});
}

void UIView::Hide() {
    if (!visible) {
        return;
    }
    visible = false;
    covered = false;
    ApplyActive();
    UIMessages::Send(UIViewMessage{this, UIViewMessage::Kind::Hide});
}

// On a hidden view this leaves the object inactive, since visible is still false.
void UIView::PlayShowAnimation() {
    covered = false;
    ApplyActive();
}

void UIView::PlayHideAnimation() {
    covered = true;
    ApplyActive();
}

std::vector<UIView*> UIView::All() {
    return Object::FindObjectsOfType<UIView>(true);
}

UIView* UIView::Find(const std::string& name, const std::string& category) {
    for (UIView* view : All()) {
        if (view->viewName == name && view->viewCategory == category) {
            return view;
        }
    }
    return nullptr;
}

UIView* UIView::FindVisible(const std::string& name, const std::string& category) {
    for (UIView* view : All()) {
        if (view->visible && view->viewName == name && view->viewCategory == category) {
            return view;
        }
    }
    return nullptr;
}

} // namespace engine
