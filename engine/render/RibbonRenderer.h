#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine {

// Draws a flat strip along a line of points on its object (roads, the lines along their edges,
// kerbs), for every camera whose culling mask shows the object's layer. The strip is `width`
// across, its middle `offset` to the right of the line (negative: to the left), lifted by `lift`
// so strips laid on one another do not fight. With a stripe length the strip alternates `color`
// and `stripeColor` in blocks of that length (kerbs); with a turn threshold only the parts of
// the line that bend by more than that many degrees at a point are drawn.
//
// Points are in the object's local space. Whoever changes points or the look afterwards calls
// MarkChanged, so the backend rebuilds its copy.
class RibbonRenderer final : public Behaviour {
public:
    RibbonRenderer() = default;
    RibbonRenderer(const RibbonRenderer& other);
    ~RibbonRenderer() override;

    std::vector<Vector3> points;
    bool closed = false;
    float width = 1.0f;
    float offset = 0.0f;
    float lift = 0.0f;
    Color color = Color::white();
    Color stripeColor = Color::white();
    float stripeLength = 0.0f;
    float minTurnDegrees = 0.0f;

    void MarkChanged() { ++changes; }
    std::uint64_t version() const { return changes; }

    // Enabled ribbons on objects active in the hierarchy, in the order they were enabled.
    static std::vector<RibbonRenderer*> ActiveRibbons();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t changes = 1;
};

} // namespace engine
