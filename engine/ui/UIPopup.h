#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/events/Event.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Button;
class Text;
class Transform;

// A dialog of the UI, made on demand from a template registered under a popup name.
//
// Life of a popup: Create(name) builds it hidden (object inactive) under the popup layer; Show
// makes it visible at once and finishes showing on a later frame (showFinished); Hide raises
// hideStarted at once and finishes on a later frame (hideFinished), after which the popup is
// destroyed when destroyAfterHide is set, else kept inactive to be shown again. Notifications
// that end an animation come from the frame loop, never from inside the Show or Hide call, so a
// listener may show or hide other popups freely. Popups run on unscaled time.
//
// The hidden-by-queue mark: a Show clears it; the first Hide after a Show sets it from its
// argument; a later Hide keeps it only when that Hide is also by the queue.
class UIPopup final : public MonoBehaviour {
public:
    using TemplateBuilder = std::function<void(GameObject& root)>;
    enum class State { Hidden, Showing, Visible, Hiding };

    UIPopup() = default;
    // A copy starts hidden, with no listeners.
    UIPopup(const UIPopup& other);

    std::string popupName;
    bool destroyAfterHide = true;
    float showSeconds = 0.0f;
    float hideSeconds = 0.0f;
    // Filled by the template: the popup's labels and buttons in order.
    std::vector<WeakRef<Text>> labels;
    std::vector<WeakRef<Button>> buttons;

    Event<UIPopup&> showFinished;
    Event<UIPopup&> hideStarted;
    Event<UIPopup&> hideFinished;

    void Show();
    void Hide(bool byQueue = false);
    State state() const { return stateValue; }
    // Showing or shown.
    bool IsVisible() const { return stateValue == State::Showing || stateValue == State::Visible; }
    bool hiddenByQueue() const { return hiddenByQueueValue; }

    static void RegisterTemplate(const std::string& name, TemplateBuilder builder);
    static bool HasTemplate(const std::string& name);
    static void ClearTemplates();
    // A hidden popup from the template, or nullptr (error logged) for an unknown name.
    static UIPopup* Create(const std::string& name);
    // Where new popups go; without one they are made at the root of the active scene.
    static void SetPopupLayer(Transform* layer);
    static bool AnyVisible();
    static std::vector<UIPopup*> Visible();

    void Update() override;
    void RemapReferences(const CloneMap& map) override;

private:
    void FinishShow();
    void FinishHide();

    static std::map<std::string, TemplateBuilder>& Templates();
    static inline WeakRef<Transform> popupLayer;

    State stateValue = State::Hidden;
    float secondsLeft = 0.0f;
    bool hiddenByQueueValue = false;
    bool hiddenSinceShow = false;
};

} // namespace engine
