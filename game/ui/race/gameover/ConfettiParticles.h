#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <vector>

namespace engine {
class Image;
}

namespace Zentavo::UI {

// A burst of confetti on the screen: small coloured pieces shot upwards in a cone from the element's
// centre, falling back under gravity and fading out over their lifetime, on the unscaled clock (a
// burst after a slow-motion finish runs at full speed). Every burst draws the same pattern from its
// own seed and leaves the game's shared random generator alone.
class ConfettiParticles final : public engine::MonoBehaviour {
public:
    int count = 48;
    float lifetime = 2.2f;
    // Canvas units a second at the start, and the cone's half angle in degrees around straight up.
    float startSpeed = 1100.0f;
    float spreadDegrees = 60.0f;
    float gravity = 1500.0f;
    engine::Vector2 pieceSize{18.0f, 10.0f};
    std::vector<engine::Color> colours;
    std::uint32_t seed = 20261230u;

    ConfettiParticles() = default;
    // A copy has the settings; its pieces are made when it first plays.
    ConfettiParticles(const ConfettiParticles& other);

    // Starts the burst again from its first moment.
    void Play();
    // Takes the pieces away at once.
    void Stop();
    bool isPlaying() const { return playing; }
    float Time() const { return time; }
    // The pieces on the screen now.
    int LivePieces() const;

    void Update() override;
    void Step(float deltaTime);

private:
    struct Piece {
        engine::WeakRef<engine::Image> image;
        engine::Vector2 velocity;
        engine::Color colour;
    };

    void MakePieces();

    std::vector<Piece> pieces;
    float time = 0.0f;
    bool playing = false;
};

} // namespace Zentavo::UI
