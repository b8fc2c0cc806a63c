#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <functional>

namespace engine {

class GameObject;
class RectTransform;

// Routes the pointer to the UI: the mouse and the touch screen's primary finger, read once per
// frame right after the input devices update, so the window and tests (which press the devices)
// reach the UI the same way. Press handlers hear every finger, each on its own (see below).
//
// Hit-testing: root canvases by sortingOrder, each walked in drawing order; the last drawn graphic
// that catches the pointer (raycastTarget, drawn, not behind a canvas group that blocks, not in a
// popup that is hiding) and whose screen rectangle holds the point is hit. The event goes to the nearest
// control on it or above.
//   - click: press and release on the same control without dragging;
//   - drag: a held press on a slider moves it along its rectangle; on a scroll view it scrolls;
//   - scroll: the wheel scrolls the scroll view under the pointer;
//   - press and release: see IPointerPressHandler below;
//   - IsPointerOverUI: the pointer is over something the UI draws.
// Screen rectangles are in pixels from the bottom-left corner: a root canvas spans the screen,
// children sit where their transforms put them (rotation and scale are not applied).
// A component that takes the press and the release of the pointer on it, such as an on-screen
// pedal held down: the press goes to the nearest one on the object hit or above it, and that same
// one hears the release wherever the pointer is lifted (or when the pointer goes away). Every finger
// on the touch screen presses and releases for itself, so one finger holds the gas while another
// steers: a finger's release comes when it is lifted, cancelled or no longer there.
class IPointerPressHandler {
public:
    virtual ~IPointerPressHandler() = default;
    virtual void OnPointerDown() = 0;
    virtual void OnPointerUp() = 0;
};

struct UIEventSystem {
    UIEventSystem() = delete;

    // Distance in pixels after which a press becomes a drag and no longer clicks.
    static constexpr float DragThreshold = 10.0f;
    // Normalised scroll per wheel step.
    static constexpr float WheelStep = 0.1f;

    // Adds the per-frame routing to the frame loop (once).
    static void Install();
    // One frame of routing; the frame loop calls it.
    static void Process();
    static void Reset();

    // A front end that hit-tests the UI as it paints it (the window) clicks, drags and scrolls the
    // controls itself; while it says so, routing here keeps only the press handlers and the
    // pointer-over-UI question, so no click is heard twice. Kept across resets.
    static void SetFrontEndRoutesControls(bool routes);
    static bool FrontEndRoutesControls();
    // A front end that paints the canvases at another scale than their own (the window) finds what
    // is under a point itself, where it painted it (points in pixels from the bottom-left); Raycast
    // then asks it, so every finger's press lands on what the player sees. Empty: the canvases'
    // own rectangles (ScreenRect). Kept across resets.
    using HitTest = std::function<GameObject*(Vector2 screenPoint)>;
    static void SetFrontEndHitTest(HitTest hitTest);

    static Rect ScreenRect(const RectTransform& element);
    // The object hit at the point, or nullptr (through the front end's hit test while it has one).
    static GameObject* Raycast(Vector2 screenPoint);
    static bool IsPointerOverUI();
};

} // namespace engine
