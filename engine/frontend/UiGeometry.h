#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <optional>

// Where the UI model's pieces land on the screen.
//
// A root canvas is scaled to the window from its reference resolution, matching width and height
// by a blend (0 follows the width, 1 the height, 0.5 both half each), and fills the window: its
// rectangle becomes the window divided by the scale. Every element's rectangle is then its
// RectTransform's rectangle placed at its pivot, the pivots' local positions and scales summed up to
// the canvas. Screen rectangles here are in drawable pixels from the top-left corner (the painter's
// way of counting); pointer positions arrive from the bottom-left and are turned over first.
//
// A world-space canvas is placed where the camera sees its object: the object's point on the
// screen is the canvas's pivot, and a canvas unit is the object's scale in metres at that distance.
// It faces the camera and is left out when its object is behind the camera or there is none.
//
// Rotation of UI elements is not drawn. Everything here is pure arithmetic on the model, so the
// pointer and the painter agree on every rectangle and both are checked without a display.

namespace engine {

class Camera;
class Component;
class RectTransform;

// The reference the screens are laid out for and how the canvas follows the window.
struct CanvasScaling {
    Vector2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 0.5f;

    // Reference pixels to screen pixels for a window of that size.
    float ScaleFor(Vector2 screenSize) const;
};

// Screen geometry of a UI tree in one window; see the banner above.
class UiGeometry {
public:
    UiGeometry(Vector2 screenSize, CanvasScaling scaling);

    float scale() const { return scaleFactor; }
    Vector2 screenSize() const { return screen; }
    // The size a root canvas takes in its own units.
    Vector2 CanvasSize() const;
    // Gives a root canvas (an element without a parent rectangle) the window's size; nested
    // elements follow through their anchors. World-space canvases keep their own size.
    void FitRootCanvas(RectTransform& canvas) const;

    // The camera that world-space canvases are seen through; none leaves them undrawn.
    void SetCamera(const Camera* camera);
    // The camera whose picture is on the screen last: the enabled one without a target texture
    // with the highest depth.
    static const Camera* ScreenCamera();
    // Where a world point lands, in screen pixels from the top-left, with the pixels one metre
    // covers at that distance; nullopt behind the camera or without one.
    struct ScreenPoint {
        Vector2 position;
        float pixelsPerMetre = 0.0f;
    };
    std::optional<ScreenPoint> WorldToScreen(Vector3 world) const;

    // The element's rectangle in screen pixels from the top-left corner; nullopt when it has no
    // RectTransform or no canvas root above it.
    std::optional<Rect> ScreenRect(const Component& element) const;
    // Screen pixels per canvas unit where the element is drawn, for its texts' sizes: the window's
    // scale on a screen canvas; on a world-space canvas what a unit covers at the canvas's distance,
    // so a label's text shrinks with its panel. The window's scale when it is not seen.
    float DrawScale(const Component& element) const;
    // The area the element may draw in: the screen cut by every scroll view's viewport above it.
    Rect ClipRect(const Component& element) const;
    // A pointer position (bottom-left origin) in the painter's top-left counting.
    Vector2 FromPointer(Vector2 pointer) const { return {pointer.x, screen.y - pointer.y}; }

private:
    struct WorldView {
        Matrix4x4 worldToClip;
        bool orthographic = false;
        float tanHalfFieldOfView = 0.0f;
        float orthographicSize = 0.0f;
    };

    Vector2 screen;
    float scaleFactor = 1.0f;
    std::optional<WorldView> world;
};

// The overlap of two rectangles; zero-sized where they do not meet.
Rect Intersect(const Rect& a, const Rect& b);

} // namespace engine
