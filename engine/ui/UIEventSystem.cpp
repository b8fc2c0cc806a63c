/*
 * Turns mouse and touch input into UI events, one Process call per frame. Process first gives the
 * fingers to the press handlers, then reads a single pointer sample, from the primary touch if
 * there is one and else from the mouse, and uses it for clicks, drags, the wheel and the mouse's
 * own press handler. What has to last between frames sits in one RoutingState, which refers to
 * objects weakly so that one destroyed meanwhile reads as null. Points become objects through
 * Raycast, which asks the front end's hit test or walks the canvases using ScreenRect.
 */
#include "engine/ui/UIEventSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIPopup.h"
#include "engine/ui/UITree.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

namespace {

// What the pointer did this frame.
struct PointerSample {
    Vector2 position;
    bool down = false;
    bool pressed = false;
    bool released = false;
    Vector2 scroll;
    // Read from the touch screen's primary finger (whose presses go with the fingers below).
    bool fromTouch = false;
};

// A finger on the screen and the press handler it went down on (none if it missed them all).
struct FingerPress {
    // The touches are read afresh each frame, so this id is what links a finger to the handler it
    // pressed earlier.
    int touchId = 0;
    WeakRef<Component> handler;
};

// Routing memory from one frame to the next. The held, dragging and pressedObject members follow
// the pointer that ReadPointer picks, while heldHandler belongs to the mouse alone and fingers to
// the touch screen.
struct RoutingState {
    bool installed = false;
    bool held = false;
    bool dragging = false;
    Vector2 pressPosition;
    Vector2 lastPosition;
    // False until the first sample after a reset, so that sample gives a zero delta instead of a
    // jump from a stale position.
    bool hasPosition = false;
    // The object that was hit, not its control: ControlOf and the scroll view lookup each search
    // upwards from it.
    WeakRef<GameObject> pressedObject;
    // The press handler that heard the mouse's press and waits for its release.
    WeakRef<Component> heldHandler;
    // Every finger down, each with the press handler it holds.
    std::vector<FingerPress> fingers;
};

RoutingState& State() {
    static RoutingState state;
    return state;
}

// A primary touch hides the mouse for that frame, so one sample never mixes the two devices. The
// result is empty when there is neither a touch nor a mouse.
std::optional<PointerSample> ReadPointer() {
    if (Touchscreen* screen = Touchscreen::current()) {
        if (const auto touch = screen->primaryTouch()) {
            PointerSample sample;
            sample.position = touch->position;
            sample.pressed = touch->phase == TouchPhase::Began;
            sample.released = touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled;
            sample.down = !sample.released;
            sample.fromTouch = true;
            return sample;
        }
    }
    if (Mouse* mouse = Mouse::current()) {
        PointerSample sample;
        sample.position = mouse->position().ReadVector2();
        sample.down = mouse->leftButton().isPressed();
        sample.pressed = mouse->leftButton().wasPressedThisFrame();
        sample.released = mouse->leftButton().wasReleasedThisFrame();
        sample.scroll = mouse->scroll().ReadVector2();
        return sample;
    }
    return std::nullopt;
}

// The walk goes on after the first canvas it meets, so with nested canvases the topmost one is
// returned; null when there is none.
const Canvas* RootCanvasOf(const Transform& at) {
    const Canvas* root = nullptr;
    for (const Transform* up = &at; up != nullptr; up = up->parent()) {
        if (const Canvas* canvas = up->gameObject()->GetComponent<Canvas>()) {
            root = canvas;
        }
    }
    return root;
}

bool CatchesPointer(const GameObject& object) {
    for (const Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->raycastTarget && graphic->IsDrawn() && CanvasGroup::AllowsInteraction(*graphic)) {
            return true;
        }
    }
    return false;
}

// Walks depth first and overwrites hit at each match, so a child beats its parent and a later
// sibling beats an earlier one. An early return drops the whole subtree. An object whose own
// rectangle misses the point still has its children tested, because they may lie outside it.
void CollectHit(const Transform& at, Vector2 point, GameObject*& hit) {
    GameObject* object = at.gameObject();
    if (!object->activeInHierarchy()) {
        return;
    }
    if (const Canvas* canvas = object->GetComponent<Canvas>(); canvas != nullptr && !canvas->enabled()) {
        return;
    }
    // A popup on its way out no longer takes the pointer.
    if (const UIPopup* popup = object->GetComponent<UIPopup>(); popup != nullptr && !popup->IsVisible()) {
        return;
    }
    if (const RectTransform* rect = object->GetComponent<RectTransform>()) {
        if (CatchesPointer(*object) && UIEventSystem::ScreenRect(*rect).Contains(point)) {
            hit = object;
        }
    }
    for (int i = 0; i < at.childCount(); ++i) {
        CollectHit(*at.GetChild(i), point, hit);
    }
}

Selectable* ControlOf(GameObject* object) {
    return object != nullptr ? object->GetComponentInParent<Selectable>() : nullptr;
}

// Controls of other kinds, such as sliders, ignore a click, and a null control fails both casts.
void Click(Selectable* control) {
    if (auto* button = dynamic_cast<Button*>(control)) {
        button->Press();
    } else if (auto* toggle = dynamic_cast<Toggle*>(control)) {
        toggle->Press();
    }
}

// A slider ends the search, so dragging one that sits inside a scroll view does not scroll the
// view too. The slider follows the absolute position, the scroll view only this frame's movement.
void Drag(GameObject* pressed, Vector2 position, Vector2 delta) {
    if (pressed == nullptr) {
        return;
    }
    if (auto* slider = dynamic_cast<Slider*>(ControlOf(pressed))) {
        if (const RectTransform* rect = slider->GetComponent<RectTransform>()) {
            const Rect area = UIEventSystem::ScreenRect(*rect);
            if (area.width > 0.0f) {
                // A slider 200 pixels wide that begins at x = 300 gets 0.25 for a pointer at x =
                // 350. Nothing is clamped here: a pointer beyond either end gives a value below 0
                // or above 1.
                slider->DragTo((position.x - area.x) / area.width);
            }
        }
        return;
    }
    if (ScrollRect* scroll = pressed->GetComponentInParent<ScrollRect>()) {
        const RectTransform* content = scroll->content.get();
        if (content == nullptr) {
            return;
        }
        const Rect size = content->rect();
        // Movement becomes a share of the content's size: 50 pixels on content 1000 pixels high is
        // a step of 0.05, subtracted below. An axis without size stays still instead of dividing
        // by zero.
        const Vector2 step{size.width > 0.0f ? delta.x / size.width : 0.0f,
                           size.height > 0.0f ? delta.y / size.height : 0.0f};
        scroll->SetNormalizedPosition(scroll->normalizedPosition() - step);
    }
}

// Returns the Component rather than the interface because a WeakRef<Component> has to hold it.
// Callers cast it back without a null check, which works only because nothing but an
// IPointerPressHandler is returned.
Component* PressHandlerOf(GameObject* object) {
    for (Transform* up = object != nullptr ? object->transform() : nullptr; up != nullptr;
         up = up->parent()) {
        for (Component* component : up->gameObject()->GetComponents<Component>()) {
            if (dynamic_cast<IPointerPressHandler*>(component) != nullptr) {
                return component;
            }
        }
    }
    return nullptr;
}

void PressUp(RoutingState& state);

// Process must set pressedObject before this call, since the handler is searched from there.
void PressDown(RoutingState& state) {
    // A press that never saw its release (a lost touch) lets go before the new one.
    PressUp(state);
    Component* handler = PressHandlerOf(state.pressedObject.get());
    // Remembered before OnPointerDown runs, so the state is already settled if the handler changes
    // the UI.
    state.heldHandler = WeakRef<Component>(handler);
    if (handler != nullptr) {
        dynamic_cast<IPointerPressHandler*>(handler)->OnPointerDown();
    }
}

// Does nothing when no handler is held, which lets Process call it in each frame the button is up.
// Clearing the reference before the call limits a press to one OnPointerUp.
void PressUp(RoutingState& state) {
    Component* handler = state.heldHandler.get();
    state.heldHandler = {};
    if (handler != nullptr) {
        dynamic_cast<IPointerPressHandler*>(handler)->OnPointerUp();
    }
}

void Wheel(Vector2 position, Vector2 amount) {
    GameObject* under = UIEventSystem::Raycast(position);
    ScrollRect* scroll = under != nullptr ? under->GetComponentInParent<ScrollRect>() : nullptr;
    if (scroll != nullptr && scroll->isActiveAndEnabled()) {
        scroll->SetNormalizedPosition(scroll->normalizedPosition() +
                                      Vector2{amount.x, amount.y} * UIEventSystem::WheelStep);
    }
}

// Began is left out on purpose: a known id that begins again is a new press, so RouteFingers
// releases the old one and presses anew.
bool IsHeldDown(TouchPhase phase) {
    return phase == TouchPhase::Moved || phase == TouchPhase::Stationary;
}

// Each finger presses the handler under the point it went down on and releases it when lifted,
// cancelled or gone, so a player holds the gas with one finger and steers with another.
void RouteFingers(RoutingState& state) {
    // Without a touch screen the list is empty, and all fingers still recorded are released below.
    const Touchscreen* screen = Touchscreen::current();
    const std::vector<Touch> touches = screen != nullptr ? screen->touches() : std::vector<Touch>{};
    const auto stillDown = [&touches](int touchId) {
        for (const Touch& touch : touches) {
            if (touch.touchId == touchId && IsHeldDown(touch.phase)) {
                return true;
            }
        }
        return false;
    };
    std::vector<WeakRef<Component>> released;
    std::vector<FingerPress> kept;
    for (FingerPress& finger : state.fingers) {
        if (stillDown(finger.touchId)) {
            kept.push_back(std::move(finger));
        } else {
            released.push_back(std::move(finger.handler));
        }
    }
    // A finger seen down for the first time: it may have moved already in the update it landed in,
    // so it presses where it landed.
    std::vector<WeakRef<Component>> pressed;
    for (const Touch& touch : touches) {
        const bool down = touch.phase == TouchPhase::Began || IsHeldDown(touch.phase);
        const bool known = std::any_of(kept.begin(), kept.end(), [&touch](const FingerPress& finger) {
            return finger.touchId == touch.touchId;
        });
        if (down && !known) {
            // A finger that hits no handler is recorded too, with an empty reference. Otherwise it
            // would look new in the next frame and could press something that appeared later under
            // its landing point.
            Component* handler = PressHandlerOf(UIEventSystem::Raycast(touch.startPosition));
            kept.push_back(FingerPress{touch.touchId, WeakRef<Component>(handler)});
            pressed.emplace_back(handler);
        }
    }
    state.fingers = std::move(kept);
    // The handlers run last: they may change the UI, the routing's own lists are settled.
    for (const WeakRef<Component>& handler : released) {
        // Asked again for each entry, because a handler called earlier in the loop may have
        // destroyed this one.
        if (Component* alive = handler.get()) {
            dynamic_cast<IPointerPressHandler*>(alive)->OnPointerUp();
        }
    }
    // Presses follow releases, so a handler that passes from one finger to another within a frame
    // hears up, then down, and ends pressed.
    for (const WeakRef<Component>& handler : pressed) {
        if (Component* alive = handler.get()) {
            dynamic_cast<IPointerPressHandler*>(alive)->OnPointerDown();
        }
    }
}

} // namespace

void UIEventSystem::Install() {
    if (State().installed) {
        return;
    }
    // Reset leaves this flag alone; a second Install would otherwise add the hooks again and route
    // each frame twice.
    State().installed = true;
    Engine::AddHook(
        EnginePhase::Input, [] { Process(); }, 10, "ui pointer");
    Engine::AddHook(
        EnginePhase::Reset, [] { Reset(); }, 0, "ui pointer reset");
}

// Forgets presses without calling OnPointerUp on the handlers that were held.
void UIEventSystem::Reset() {
    RoutingState& state = State();
    state.held = false;
    state.dragging = false;
    state.hasPosition = false;
    state.pressedObject = {};
    state.heldHandler = {};
    state.fingers.clear();
}

namespace {

bool frontEndRoutesControls = false;

UIEventSystem::HitTest& FrontEndHitTest() {
    static UIEventSystem::HitTest hitTest;
    return hitTest;
}

} // namespace

void UIEventSystem::SetFrontEndRoutesControls(bool routes) {
    frontEndRoutesControls = routes;
}

bool UIEventSystem::FrontEndRoutesControls() {
    return frontEndRoutesControls;
}

void UIEventSystem::SetFrontEndHitTest(HitTest hitTest) {
    FrontEndHitTest() = std::move(hitTest);
}

// Maps the root canvas's pivot to the same share of the screen and places the element relative to
// it. On a screen 1920 wide, with the root at x = 0 and pivot 0.5, the origin is 960; an element
// at world x = 100 whose local rectangle starts at -50 begins at 1010. Without a canvas, world
// coordinates count as pixels.
Rect UIEventSystem::ScreenRect(const RectTransform& element) {
    const Canvas* root = RootCanvasOf(*element.transform());
    Vector2 origin;
    if (root != nullptr) {
        const RenderBackend& backend = Graphics::backend();
        const Vector2 screen{static_cast<float>(backend.screenWidth()),
                             static_cast<float>(backend.screenHeight())};
        const RectTransform* rootRect = root->GetComponent<RectTransform>();
        const Vector2 pivot = rootRect != nullptr ? rootRect->pivot : Vector2{0.5f, 0.5f};
        const Vector3 rootPosition = root->transform()->position();
        origin = Vector2{screen.x * pivot.x - rootPosition.x, screen.y * pivot.y - rootPosition.y};
        if (root->GetComponent<RectTransform>() == &element) {
            return {0.0f, 0.0f, screen.x, screen.y};
        }
    }
    const Vector3 world = element.transform()->position();
    const Rect local = element.rect();
    return {origin.x + world.x + local.x, origin.y + world.y + local.y, local.width, local.height};
}

GameObject* UIEventSystem::Raycast(Vector2 screenPoint) {
    // The front end's answer is final: when it finds nothing, the canvases are not searched as a
    // fallback.
    if (const HitTest& frontEnd = FrontEndHitTest()) {
        return frontEnd(screenPoint);
    }
    GameObject* hit = nullptr;
    // One hit variable is shared by all the canvases, so a match in a later canvas replaces one
    // from an earlier canvas.
    for (const Canvas* canvas : UITree::RootCanvases()) {
        CollectHit(*canvas->transform(), screenPoint, hit);
    }
    return hit;
}

bool UIEventSystem::IsPointerOverUI() {
    const RoutingState& state = State();
    return state.hasPosition && Raycast(state.lastPosition) != nullptr;
}

void UIEventSystem::Process() {
    RoutingState& state = State();
    RouteFingers(state);
    // The mouse's press lets go once its button is up, whatever the pointer is read from now.
    const Mouse* mouse = Mouse::current();
    if (mouse == nullptr || !mouse->leftButton().isPressed()) {
        PressUp(state);
    }
    const std::optional<PointerSample> sample = ReadPointer();
    if (!sample) {
        PressUp(state);
        return;
    }
    const Vector2 delta = state.hasPosition ? sample->position - state.lastPosition : Vector2{};
    state.lastPosition = sample->position;
    state.hasPosition = true;

    if (sample->pressed) {
        state.held = true;
        state.dragging = false;
        state.pressPosition = sample->position;
        state.pressedObject = WeakRef<GameObject>(Raycast(sample->position));
        // A touch has already pressed its handler in RouteFingers; doing it here too would press
        // twice.
        if (!sample->fromTouch) {
            PressDown(state);
        }
    }
    if (state.held && !sample->pressed) {
        // Measured from the press point and never unset during the press, so coming back to the
        // start does not click. A move of 6 across and 8 up is exactly 10 and still counts as a
        // click.
        if ((sample->position - state.pressPosition).magnitude() > DragThreshold) {
            state.dragging = true;
        }
        // Movement below the threshold is passed on as well, so a slider follows the pointer at
        // once.
        if ((state.dragging || delta.magnitude() > 0.0f) && !frontEndRoutesControls) {
            Drag(state.pressedObject.get(), sample->position, delta);
        }
    }
    // A release without a known press, for example after a reset, is ignored. When press and
    // release fall into one sample, both blocks run and the click still counts.
    if (sample->released && state.held) {
        state.held = false;
        if (!sample->fromTouch) {
            PressUp(state);
        }
        // Looked up after PressUp, since OnPointerUp may have destroyed the pressed object.
        Selectable* pressed = ControlOf(state.pressedObject.get());
        if (!state.dragging && !frontEndRoutesControls && pressed != nullptr &&
            ControlOf(Raycast(sample->position)) == pressed) {
            Click(pressed);
        }
        state.pressedObject = {};
    }
    if ((sample->scroll.x != 0.0f || sample->scroll.y != 0.0f) && !frontEndRoutesControls) {
        Wheel(sample->position, sample->scroll);
    }
}

} // namespace engine
