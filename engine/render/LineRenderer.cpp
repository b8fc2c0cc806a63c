/*
 * Keeps a shared list of the enabled lines and turns a line's positions into world-space points.
 * OnEnable and OnDisable enter and remove the line, and ActiveLines gives out those entries that
 * are still alive and active.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<WeakRef<LineRenderer>>& Live() {
    static std::vector<WeakRef<LineRenderer>> live;
    return live;
}

// Besides the given line this sweeps out entries whose line is gone, so the list does not fill up
// with dead references.
void Forget(const LineRenderer* line) {
    auto& live = Live();
    live.erase(std::remove_if(live.begin(), live.end(),
                              [line](const WeakRef<LineRenderer>& entry) {
                                  return entry.get() == nullptr || entry.get() == line;
                              }),
               live.end());
}

} // namespace

// The copy is not entered in the live list here; that happens when its own OnEnable runs.
LineRenderer::LineRenderer(const LineRenderer& other)
    : Behaviour(other), positions(other.positions), useWorldSpace(other.useWorldSpace), loop(other.loop),
      width(other.width), startColor(other.startColor), endColor(other.endColor), alignment(other.alignment) {
}

LineRenderer::~LineRenderer() {
    Forget(this);
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    // An index out of range is ignored; the list never grows here.
    if (index >= 0 && index < positionCount()) {
        positions[static_cast<std::size_t>(index)] = position;
    }
}

void LineRenderer::SetPositionCount(int count) {
    // Positions a, b with count 4 become a, b, b, b; a negative count empties the list.
    const Vector3 last = positions.empty() ? Vector3::zero() : positions.back();
    positions.resize(static_cast<std::size_t>(std::max(0, count)), last);
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    std::vector<Vector3> points;
    points.reserve(positions.size() + 1);
    const Transform* own = transform();
    for (const Vector3& position : positions) {
        points.push_back(useWorldSpace || own == nullptr ? position : own->TransformPoint(position));
    }
    // With two points the closing one would only retrace the same segment, so a loop needs three;
    // a triangle gives four points.
    if (loop && points.size() >= 3) {
        points.push_back(points.front());
    }
    return points;
}

std::vector<LineRenderer*> LineRenderer::ActiveLines() {
    std::vector<LineRenderer*> active;
    for (const WeakRef<LineRenderer>& entry : Live()) {
        LineRenderer* line = entry.get();
        if (line != nullptr && line->isActiveAndEnabled()) {
            active.push_back(line);
        }
    }
    return active;
}

void LineRenderer::OnEnable() {
    // Removing first keeps one entry per line and moves a line enabled again to the end of the
    // order.
    Forget(this);
    Live().emplace_back(this);
}

void LineRenderer::OnDisable() {
    Forget(this);
}

} // namespace engine
