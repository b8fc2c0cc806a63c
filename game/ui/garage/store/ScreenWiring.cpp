/*
 * Looks up parts of a screen by path and attaches the components and references that the screen's
 * code needs. The lookups go through Find, which logs a missing part and returns nullptr, so the
 * other helpers just stop and a gap in the layout costs one feature rather than the whole screen.
 * Callers have to expect nullptr from the helpers that return a component.
 */
#include "game/ui/garage/store/ScreenWiring.h"

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/ui/widgets/CounterTimeTextSetter.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/shell/ui/widgets/UnbiasedTimerNewUI.h"

namespace Zentavo::UI {

// An empty path stands for the root itself, which lets the helpers work on the root as well as on
// its parts.
engine::GameObject* ScreenWiring::Find(const engine::GameObject& root, std::string_view path) {
    engine::Transform* found = path.empty() ? root.transform() : root.transform()->Find(path);
    if (found == nullptr) {
        engine::Debug::LogError("Screen " + root.name + ": no part \"" + std::string(path) + "\"");
        return nullptr;
    }
    return found->gameObject();
}

UnbiasedTimerNewUI* ScreenWiring::AddTimer(const engine::GameObject& root, std::string_view path) {
    engine::GameObject* part = Find(root, path);
    if (part == nullptr) {
        return nullptr;
    }
    auto* setter = part->AddComponent<CounterTimeTextSetter>();
    TimerUIElements& texts = setter->timerTextElements;
    // These paths start at the part, not at the screen's root. A missing label is logged and
    // leaves its reference empty, and the timer is still made.
    texts.firstTimeText = Ref<engine::Text>(*part, "T1");
    texts.firstTimeUnitText = Ref<engine::Text>(*part, "U1");
    texts.secondTimeText = Ref<engine::Text>(*part, "T2");
    texts.secondTimeUnitText = Ref<engine::Text>(*part, "U2");
    texts.thirdTimeText = Ref<engine::Text>(*part, "T3");
    texts.thirdTimeUnitText = Ref<engine::Text>(*part, "U3");
    auto* timer = part->AddComponent<UnbiasedTimerNewUI>();
    timer->counterTimeTextSetter = engine::WeakRef<CounterTimeTextSetter>(setter);
    return timer;
}

LayoutHelperManager* ScreenWiring::AddLayoutHelper(const engine::GameObject& root, std::string_view path) {
    engine::GameObject* part = Find(root, path);
    if (part == nullptr) {
        return nullptr;
    }
    auto* helper = part->AddComponent<LayoutHelperManager>();
    helper->_rectTransform =
        engine::WeakRef<engine::RectTransform>(part->GetComponent<engine::RectTransform>());
    // Groups and fitters go into one list, the groups first.
    for (auto* group : part->GetComponentsInChildren<engine::LayoutGroup>(true)) {
        helper->layoutGroups.emplace_back(group);
    }
    for (auto* fitter : part->GetComponentsInChildren<engine::ContentSizeFitter>(true)) {
        helper->layoutGroups.emplace_back(fitter);
    }
    return helper;
}

// Adds the action to the button's listeners without clearing them. If the button is missing, Get
// logs it and the action is dropped.
void ScreenWiring::OnClick(const engine::GameObject& root, std::string_view path,
                           std::function<void()> action) {
    if (auto* button = Get<engine::Button>(root, path)) {
        button->onClick.Subscribe(std::move(action));
    }
}

} // namespace Zentavo::UI
