/*
 * Puts a sprite on an image, either directly or once an addressable load completes. Both Init
 * overloads first release what was there, which blanks and disables the image; SetImage enables it
 * again when a sprite arrives. The helper owns the current load and is held until the next
 * release.
 */
#include "game/shell/ui/widgets/SpriteUIAddressableAtlas.h"

#include "engine/core/CloneMap.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Zentavo::UI {

void SpriteUIAddressableAtlas::Init(std::shared_ptr<engine::Sprite> sprite) {
    ReleaseAddressable();
    SetImage(std::move(sprite));
}

void SpriteUIAddressableAtlas::Init(const engine::AssetReferenceT<engine::Sprite>& reference,
                                    const std::string& ownerName) {
    (void)ownerName;
    ReleaseAddressable();
    // With an invalid key no load starts, and the image stays blank and disabled after the release
    // above.
    if (!reference.RuntimeKeyIsValid()) {
        return;
    }
    helper = std::make_unique<Helper::AddressableLoadToMemoryHelper<engine::Sprite>>(
        reference, engine::AsyncOperationHandle<engine::Sprite>::Callback::Bind(
                       this, &SpriteUIAddressableAtlas::OnLoaded));
}

void SpriteUIAddressableAtlas::OnLoaded(engine::AsyncOperationHandle<engine::Sprite> handle) {
    // A failed load leaves the image disabled, as the release left it.
    if (handle.Status() != engine::AsyncOperationStatus::Succeeded) {
        return;
    }
    engine::Sprite* loaded = handle.Result();
    if (loaded != nullptr) {
        // The image holds its own sprite over the loaded texture, so it never points into a load
        // that has been given back.
        SetImage(engine::Sprite::Create(loaded->texture(), loaded->rect(), loaded->pivot(),
                                        loaded->pixelsPerUnit()));
    }
}

void SpriteUIAddressableAtlas::SetImage(std::shared_ptr<engine::Sprite> sprite) {
    engine::Image* target = image.get();
    if (target == nullptr) {
        return;
    }
    // Undoes the disabling done by ReleaseAddressable.
    target->SetEnabled(true);
    target->SetSprite(std::move(sprite));
}

void SpriteUIAddressableAtlas::ReleaseAddressable() {
    // The image lets go of its sprite before the load behind it is given back. Disabling it also
    // keeps an image without a sprite from being drawn as a plain rectangle.
    if (engine::Image* target = image.get()) {
        target->ClearSprite();
        target->SetEnabled(false);
    }
    if (helper != nullptr) {
        helper->ReleaseInstance();
        helper.reset();
    }
}

void SpriteUIAddressableAtlas::RemapReferences(const engine::CloneMap& map) {
    engine::MonoBehaviour::RemapReferences(map);
    map.Remap(image);
}

} // namespace Zentavo::UI
