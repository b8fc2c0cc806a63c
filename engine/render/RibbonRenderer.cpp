/*
 * Keeps a list of enabled ribbons for whoever draws them. Ribbons join in OnEnable and leave in
 * OnDisable or on destruction, and the list holds weak references, so it does not own them.
 */
#include "engine/render/RibbonRenderer.h"

#include "engine/core/WeakRef.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<WeakRef<RibbonRenderer>>& Live() {
    static std::vector<WeakRef<RibbonRenderer>> live;
    return live;
}

// Also sweeps out entries whose ribbon is already gone.
void Forget(const RibbonRenderer* ribbon) {
    auto& live = Live();
    live.erase(std::remove_if(live.begin(), live.end(),
                              [ribbon](const WeakRef<RibbonRenderer>& entry) {
                                  return entry.get() == nullptr || entry.get() == ribbon;
                              }),
               live.end());
}

} // namespace

// Copies the look and the points but does not list the copy, which joins through its own OnEnable.
RibbonRenderer::RibbonRenderer(const RibbonRenderer& other)
    : Behaviour(other), points(other.points), closed(other.closed), width(other.width), offset(other.offset),
      lift(other.lift), color(other.color), stripeColor(other.stripeColor), stripeLength(other.stripeLength),
      minTurnDegrees(other.minTurnDegrees) {}

RibbonRenderer::~RibbonRenderer() {
    Forget(this);
}

std::vector<RibbonRenderer*> RibbonRenderer::ActiveRibbons() {
    std::vector<RibbonRenderer*> active;
    for (const WeakRef<RibbonRenderer>& entry : Live()) {
        RibbonRenderer* ribbon = entry.get();
        if (ribbon != nullptr && ribbon->isActiveAndEnabled()) {
            active.push_back(ribbon);
        }
    }
    return active;
}

void RibbonRenderer::OnEnable() {
    // Removing first keeps a ribbon from being listed twice, and puts one enabled again at the
    // end.
    Forget(this);
    Live().emplace_back(this);
}

void RibbonRenderer::OnDisable() {
    Forget(this);
}

} // namespace engine
