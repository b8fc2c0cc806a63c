#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector2.h"

#include <string_view>

namespace engine {
class Animator;
}

namespace Zentavo::UI {

// Moves the finish-line banner as its animator's "GameOver" clip plays: the win banner pops in with
// an overshoot, the lose banner drops in from above and bounces to rest. Outside that state the
// banner stays as it is.
class FinishLineBannerMotion final : public engine::MonoBehaviour {
public:
    static constexpr std::string_view GameOverState = "GameOver";

    enum class Style { PopIn, DropIn };

    engine::WeakRef<engine::Animator> animator;
    Style style = Style::PopIn;
    // Canvas units above its place where the dropping banner starts.
    float dropHeight = 260.0f;

    FinishLineBannerMotion() = default;
    FinishLineBannerMotion(const FinishLineBannerMotion& other);

    void LateUpdate() override;
    // The banner's pose at a share of the clip (0 to 1).
    void Pose(float progress);

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Vector2 restingPlace;
    bool placeKept = false;
};

} // namespace Zentavo::UI
