#pragma once

#include "engine/assets/address/AssetReference.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "game/foundation/assets/AddressableLoadToMemoryHelper.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace Zentavo::UI {

// An image whose sprite is given directly or loaded by address; the loaded sprite is given back
// when another one replaces it or the image is released.
class SpriteUIAddressableAtlas final : public engine::MonoBehaviour {
public:
    engine::WeakRef<engine::Image> image;

    SpriteUIAddressableAtlas() = default;
    // A copy loads nothing until it is given a sprite.
    SpriteUIAddressableAtlas(const SpriteUIAddressableAtlas& other)
        : engine::MonoBehaviour(other), image(other.image) {}

    engine::Image* Image() const { return image.get(); }

    void Init(std::shared_ptr<engine::Sprite> sprite);
    void Init(const engine::AssetReferenceT<engine::Sprite>& reference,
              const std::string& ownerName = "Object");
    void SetImage(std::shared_ptr<engine::Sprite> sprite);
    void ReleaseAddressable();
    void RemapReferences(const engine::CloneMap& map) override;

    bool IsLoading() const { return helper != nullptr; }

private:
    void OnLoaded(engine::AsyncOperationHandle<engine::Sprite> handle);

    std::unique_ptr<Helper::AddressableLoadToMemoryHelper<engine::Sprite>> helper;
};

// A designer's list of sprites.
struct SpriteArrayHolder {
    std::vector<std::shared_ptr<engine::Sprite>> SpriteArray;
};

} // namespace Zentavo::UI
