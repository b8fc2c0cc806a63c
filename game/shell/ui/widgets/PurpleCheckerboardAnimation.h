#pragma once

#include "engine/core/WeakRef.h"
#include "engine/tween/TweenHandle.h"
#include "game/shell/ui/ElementBase.h"

namespace engine {
class RectTransform;
}

namespace Zentavo::UI {

// The sliding background pattern: each time its element is enabled it slides in again from an
// offset (sideways when animateXAxis, else from below) to where it stands.
class PurpleCheckerboardAnimation final : public ElementBase {
public:
    bool animateXAxis = false;
    engine::WeakRef<engine::RectTransform> rectTransform;

    PurpleCheckerboardAnimation() = default;
    PurpleCheckerboardAnimation(const PurpleCheckerboardAnimation& other)
        : ElementBase(other), animateXAxis(other.animateXAxis), rectTransform(other.rectTransform) {}
    ~PurpleCheckerboardAnimation() override;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    const engine::TweenHandle& Tween() const { return tween; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::TweenHandle tween;
};

} // namespace Zentavo::UI
