#pragma once

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"

namespace engine {

// The root of a drawn UI tree: everything below it is drawn while it is live, in sibling order, on
// top of the 3D scene. A canvas inside another canvas can be switched off on its own to hide its
// part of the screen without touching the objects below it.
//
// hierarchyChanged is raised each time the canvas starts or stops being drawn, so elements that
// depend on it (an element lifted above its canvas) can follow.
class Canvas final : public Behaviour {
public:
    Canvas() = default;
    // A copy starts with no listeners: the engine wiring belongs to the original.
    Canvas(const Canvas& other);

    // Overlay canvases cover the screen; a world-space canvas hangs in the scene at its object's
    // place, facing the camera (names over cars, scores on a car), its units sized by the object's
    // scale (0.01 makes 100 units one metre), and hides when the camera looks away.
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;

    // Root canvases draw in this order, lowest first.
    int sortingOrder = 0;

    Event<> hierarchyChanged;

    // The nearest canvas above (or on) the object, or nullptr.
    static Canvas* Of(const Component& element);
    // The element has a canvas above it and every canvas above it is live.
    static bool IsUnderLiveCanvas(const Component& element);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
