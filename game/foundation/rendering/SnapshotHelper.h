#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>
#include <string_view>

// Snapshots and picture files: one scene object drawn alone into a texture or sprite (the car
// pictures of the garage and the customization screen), and textures kept as PNG files in the
// player's data folder.
//
// Rules of use:
//   - The object is drawn on the layer named SnapshotLayerName, which the game's layer table must
//     name; while it is drawn, it and its active descendants sit on that layer, and afterwards they all
//     go back to the layer of the object itself.
//   - The camera keeps the render texture as its target afterwards. The render texture gives the
//     picture's size.
//   - Picture files are written whole (a temporary file renamed over the old one); names built
//     from game data go through ThumbnailPath, which keeps them inside their folder.
//   - A file that is missing or holds no readable image loads as nullptr.

namespace Zentavo::Helper {

// Draws objects alone into textures and keeps textures as PNG files; see the banner above.
class SnapshotHelper {
public:
    static constexpr std::string_view SnapshotLayerName = "SnapshotLayer";

    // Draws obj, then copies the render texture into a new ARGB32 texture of its size, without mipmaps.
    static std::shared_ptr<engine::Texture2D>
    TakeSnapshot(engine::GameObject& obj, engine::Camera& snapshotCamera, engine::Vector3 cameraPosition,
                 engine::Quaternion cameraRotation,
                 const std::shared_ptr<engine::RenderTexture>& renderTexture);
    // Draws obj, then copies the render texture into texture2D.
    static void TakeSnapshot(engine::GameObject& obj, engine::Camera& snapshotCamera,
                             engine::Vector3 cameraPosition, engine::Quaternion cameraRotation,
                             const std::shared_ptr<engine::RenderTexture>& renderTexture,
                             engine::Texture2D& texture2D);
    // Without a sprite (or with one that no longer exists): a new texture and a new sprite over all
    // of it, pivot bottom-left. With a sprite: its own texture is drawn into and the same sprite returned.
    static std::shared_ptr<engine::Sprite>
    TakeSnapshot(engine::GameObject& obj, engine::Camera& snapshotCamera, engine::Vector3 cameraPosition,
                 engine::Quaternion cameraRotation,
                 const std::shared_ptr<engine::RenderTexture>& renderTexture,
                 std::shared_ptr<engine::Sprite> sprite);

    // The drawing step alone. False, with nothing drawn or moved, when the layer table has no
    // snapshot layer.
    static bool RenderObjectToRenderTexture(engine::GameObject& obj, engine::Camera& snapshotCamera,
                                            engine::Vector3 cameraPosition, engine::Quaternion cameraRotation,
                                            const std::shared_ptr<engine::RenderTexture>& renderTexture);
    // Reads all of renderTexture into texture2D at (0, 0) and applies it; the active render texture
    // is the same afterwards as before.
    static void RenderTextureToTexture2D(engine::RenderTexture& renderTexture, engine::Texture2D& texture2D);

    // Writes texture2D as a PNG at path, making its folder if needed and replacing any file there.
    // Throws std::runtime_error when the file cannot be written.
    static void SaveTextureToFile(const engine::Texture2D& texture2D, const std::string& path);
    // nullptr when no file is at path or it holds no readable image.
    static std::shared_ptr<engine::Texture2D> LoadTextureFromFile(const std::string& path);
    // A sprite over the whole loaded texture, pivot bottom-left; nullptr when the texture cannot be loaded.
    static std::shared_ptr<engine::Sprite> LoadSpriteFromFile(const std::string& path);

    // The layer of obj and of its active descendants.
    static void SetLayers(engine::GameObject& obj, int layerToSet);

    // A file name made of [A-Za-z0-9_.-] only: any other byte becomes '_', a leading dot too, so the
    // name can be neither hidden nor a parent folder; empty text gives "_", and at most 200 bytes are kept.
    static std::string SanitiseFileName(std::string_view name);
    // <data folder>/<folderName>/<sanitised assetName>.png, or empty when folderName is not a plain
    // relative folder inside the data folder.
    static std::string ThumbnailPath(std::string_view folderName, std::string_view assetName);
};

} // namespace Zentavo::Helper
