/*
 * Turns a constant table of pieces into prefabs built in code, each a single renderer with a shape
 * and a size. RegisterPrefabs and Addresses walk the same table, so a row added there is both
 * registered and listed.
 */
#include "game/catalogue/customization/CustomizationModelPrefabs.h"

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

#include <array>

namespace Zentavo::CarSystem {

namespace {

// Holds only a pointer to the address, so the text must last as long as the table, as literals do.
// The array's count must follow its rows: too small does not compile, too large leaves a row with
// a null address.
struct Piece {
    const char* address;
    engine::PrimitiveShape shape;
    engine::Vector3 size;
};

// A spoiler sits on the boot lid; "none" keeps a flat sliver so the part's renderer stays in place.
constexpr std::array<Piece, 6> Pieces{{
    {"Customization/Spoiler/None/0", engine::PrimitiveShape::Cube, {1.2f, 0.01f, 0.05f}},
    {"Customization/Spoiler/Ducktail/0", engine::PrimitiveShape::Cube, {1.3f, 0.08f, 0.25f}},
    {"Customization/Spoiler/Wing/0", engine::PrimitiveShape::Cube, {1.5f, 0.05f, 0.35f}},
    {"Customization/Rim/Stock/0", engine::PrimitiveShape::Cylinder, {0.6f, 0.2f, 0.6f}},
    {"Customization/Rim/Sport/0", engine::PrimitiveShape::Cylinder, {0.65f, 0.22f, 0.65f}},
    {"Customization/Rim/DeepDish/0", engine::PrimitiveShape::Cylinder, {0.66f, 0.28f, 0.66f}},
}};

} // namespace

void CustomizationModelPrefabs::RegisterPrefabs() {
    for (const Piece& piece : Pieces) {
        // Captures the piece by value, so the builder depends on nothing outside itself however
        // late it runs.
        engine::Addressables::RegisterPrefab(piece.address, [piece](engine::GameObject& root) {
            auto* renderer = root.AddComponent<engine::MeshRenderer>();
            renderer->shape = piece.shape;
            renderer->size = piece.size;
        });
    }
}

std::vector<std::string> CustomizationModelPrefabs::Addresses() {
    std::vector<std::string> addresses;
    for (const Piece& piece : Pieces) {
        addresses.emplace_back(piece.address);
    }
    return addresses;
}

} // namespace Zentavo::CarSystem
