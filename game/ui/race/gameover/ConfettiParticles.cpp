/*
 * Runs a burst of image pieces from a pool that is kept between bursts. Play tops up the pool,
 * gives each piece a velocity and a colour and resets the clock; Update then feeds the unscaled
 * frame time to Step, which moves and fades the pieces. Once the lifetime is reached, Step calls
 * Stop, which hides the pieces without destroying them, so the next Play can use them again.
 */
#include "game/ui/race/gameover/ConfettiParticles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <random>
#include <string>

namespace Zentavo::UI {

// The pool, the clock and the playing flag are left out on purpose of the copy's state: copied
// pieces would refer to the original's images. A new setting has to be added to this list, or
// copies fall back to its default.
ConfettiParticles::ConfettiParticles(const ConfettiParticles& other)
    : engine::MonoBehaviour(other), count(other.count), lifetime(other.lifetime),
      startSpeed(other.startSpeed), spreadDegrees(other.spreadDegrees), gravity(other.gravity),
      pieceSize(other.pieceSize), colours(other.colours), seed(other.seed) {}

void ConfettiParticles::MakePieces() {
    // Starts at the pool's present size: a second burst with the same count adds nothing, raising
    // count from 48 to 60 adds 12 pieces, and lowering it removes none.
    for (int i = static_cast<int>(pieces.size()); i < count; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Piece " + std::to_string(i), transform());
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->sizeDelta = pieceSize;
        auto* image = object->AddComponent<engine::Image>();
        image->raycastTarget = false;
        object->SetActive(false);
        pieces.push_back({engine::WeakRef<engine::Image>(image), {}, engine::Color::white()});
    }
}

void ConfettiParticles::Play() {
    MakePieces();
    // A fresh generator with the same seed repeats the pattern. Each live piece takes two draws,
    // angle first and speed second, so another draw or a swapped order changes the whole burst.
    std::minstd_rand random(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Piece& piece = pieces[i];
        engine::Image* image = piece.image.get();
        if (image == nullptr) {
            continue;
        }
        // Maps the draw from 0..1 to -1..1 before scaling: a draw of 0.75 gives 0.5, which is 30
        // degrees with a spread of 60.
        const float angle = (unit(random) * 2.0f - 1.0f) * spreadDegrees * engine::Mathf::Deg2Rad;
        // Between 55 and 100 percent of the start speed, so 605 to 1100 units a second by default.
        const float speed = startSpeed * (0.55f + 0.45f * unit(random));
        // The angle is measured from straight up, hence sine for x and cosine for y.
        piece.velocity = {std::sin(angle) * speed, std::cos(angle) * speed};
        piece.colour = colours.empty() ? engine::Color::white() : colours[i % colours.size()];
        image->color = piece.colour;
        image->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, 0.0f});
        image->gameObject()->SetActive(true);
    }
    time = 0.0f;
    playing = true;
}

void ConfettiParticles::Stop() {
    playing = false;
    for (const Piece& piece : pieces) {
        if (engine::Image* image = piece.image.get()) {
            image->gameObject()->SetActive(false);
        }
    }
}

int ConfettiParticles::LivePieces() const {
    int live = 0;
    for (const Piece& piece : pieces) {
        const engine::Image* image = piece.image.get();
        live += image != nullptr && image->gameObject()->activeSelf() ? 1 : 0;
    }
    return live;
}

void ConfettiParticles::Update() {
    Step(engine::Time::unscaledDeltaTime);
}

void ConfettiParticles::Step(float deltaTime) {
    if (!playing || deltaTime <= 0.0f) {
        return;
    }
    time += deltaTime;
    if (time >= lifetime) {
        Stop();
        return;
    }
    // The clock is above zero and below the lifetime here, so the division is sound and the share
    // stays between 0 and 1: after 0.55 of 2.2 seconds it is 0.75.
    const float fade = 1.0f - time / lifetime;
    for (Piece& piece : pieces) {
        engine::Image* image = piece.image.get();
        if (image == nullptr) {
            continue;
        }
        piece.velocity.y -= gravity * deltaTime;
        auto* rect = image->gameObject()->GetComponent<engine::RectTransform>();
        rect->SetAnchoredPosition(rect->anchoredPosition() + piece.velocity * deltaTime);
        // Starts from the stored colour every time; multiplying the image's own alpha would
        // compound the fade from frame to frame.
        engine::Color colour = piece.colour;
        colour.a *= fade;
        image->color = colour;
    }
}

} // namespace Zentavo::UI
