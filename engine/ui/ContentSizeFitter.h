#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Sizes its object's rectangle to what the layout group on the same object needs, per axis, when
// the rectangle is rebuilt (backgrounds that grow with their text or list).
class ContentSizeFitter final : public Behaviour {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Applies the fit; nothing without an enabled layout group beside it.
    void Fit() const;
};

} // namespace engine
