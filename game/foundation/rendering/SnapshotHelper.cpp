/*
 * Draws one object alone by moving it to a reserved layer and limiting the camera to that layer,
 * then copies the result from the render texture into a readable texture. The TakeSnapshot
 * overloads share these two steps and differ in whether the texture, or a sprite over it, is new
 * or supplied by the caller. A second group of functions writes textures as PNG files and loads
 * them back, and ThumbnailPath builds a file path for such a picture from game data. Saving
 * reports failure by throwing, while loading answers nullptr.
 */
#include "game/foundation/rendering/SnapshotHelper.h"

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Application.h"
#include "engine/storage/FileWriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace Zentavo::Helper {

namespace {

namespace fs = std::filesystem;

// Walks the tree depth first and leaves the parent itself alone; SetLayers handles the root.
void SetLayersBelow(engine::Transform& parent, int layer) {
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::Transform* child = parent.GetChild(i);
        // Skipping an inactive child skips its whole subtree too, since nothing below it can be
        // active in the hierarchy.
        if (!child->gameObject()->activeInHierarchy()) {
            continue;
        }
        child->gameObject()->layer = layer;
        SetLayersBelow(*child, layer);
    }
}

// Compares plain ASCII ranges, so the answer does not depend on the locale. Bytes of a multi-byte
// UTF-8 character fall outside them whether char is signed or not.
bool IsNameByte(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '-';
}

std::shared_ptr<engine::Sprite> SpriteOver(std::shared_ptr<engine::Texture2D> texture) {
    // The size is read before the texture pointer is moved into Create; after the move it could no
    // longer be used.
    const engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()),
                             static_cast<float>(texture->height()));
    return engine::Sprite::Create(std::move(texture), whole, engine::Vector2(0.0f, 0.0f));
}

} // namespace

bool SnapshotHelper::RenderObjectToRenderTexture(
    engine::GameObject& obj, engine::Camera& snapshotCamera, engine::Vector3 cameraPosition,
    engine::Quaternion cameraRotation, const std::shared_ptr<engine::RenderTexture>& renderTexture) {
    const int snapshotLayer = engine::LayerMask::NameToLayer(SnapshotLayerName);
    if (snapshotLayer < 0) {
        engine::Debug::LogError("SnapshotHelper: the layer table has no \"" + std::string(SnapshotLayerName) +
                                "\"; " + obj.name + " is not drawn");
        return false;
    }
    // Has to be read before SetLayers overwrites it, because it is the only record of where to put
    // the object back.
    const int originalLayer = obj.layer;
    SetLayers(obj, snapshotLayer);

    snapshotCamera.transform()->SetPositionAndRotation(cameraPosition, cameraRotation);
    snapshotCamera.SetTargetTexture(renderTexture);
    // A mask with this single bit keeps the rest of the scene out of the picture.
    snapshotCamera.cullingMask = engine::LayerMask::MaskOf(snapshotLayer);
    snapshotCamera.Render();

    // Must follow Render, which needs the objects on the snapshot layer while it draws.
    SetLayers(obj, originalLayer);
    return true;
}

void SnapshotHelper::RenderTextureToTexture2D(engine::RenderTexture& renderTexture,
                                              engine::Texture2D& texture2D) {
    // ReadPixels takes its pixels from the active render texture, so this one is made active for
    // the copy and the previous one is put back at the end.
    engine::RenderTexture* previous = engine::RenderTexture::active();
    engine::RenderTexture::SetActive(&renderTexture);
    texture2D.ReadPixels(engine::Rect(0.0f, 0.0f, static_cast<float>(renderTexture.width()),
                                      static_cast<float>(renderTexture.height())),
                         0, 0, false);
    // ReadPixels changes the texture's pixel data; Apply makes the change take effect for drawing.
    // The false arguments leave mipmaps alone.
    texture2D.Apply(false);
    engine::RenderTexture::SetActive(previous);
}

std::shared_ptr<engine::Texture2D>
SnapshotHelper::TakeSnapshot(engine::GameObject& obj, engine::Camera& snapshotCamera,
                             engine::Vector3 cameraPosition, engine::Quaternion cameraRotation,
                             const std::shared_ptr<engine::RenderTexture>& renderTexture) {
    RenderObjectToRenderTexture(obj, snapshotCamera, cameraPosition, cameraRotation, renderTexture);
    // The new texture takes its size from the render texture and its name from the object.
    auto texture = engine::Texture2D::Create(renderTexture->width(), renderTexture->height(),
                                             engine::TextureFormat::ARGB32, false, obj.name);
    RenderTextureToTexture2D(*renderTexture, *texture);
    return texture;
}

void SnapshotHelper::TakeSnapshot(engine::GameObject& obj, engine::Camera& snapshotCamera,
                                  engine::Vector3 cameraPosition, engine::Quaternion cameraRotation,
                                  const std::shared_ptr<engine::RenderTexture>& renderTexture,
                                  engine::Texture2D& texture2D) {
    RenderObjectToRenderTexture(obj, snapshotCamera, cameraPosition, cameraRotation, renderTexture);
    RenderTextureToTexture2D(*renderTexture, texture2D);
}

std::shared_ptr<engine::Sprite>
SnapshotHelper::TakeSnapshot(engine::GameObject& obj, engine::Camera& snapshotCamera,
                             engine::Vector3 cameraPosition, engine::Quaternion cameraRotation,
                             const std::shared_ptr<engine::RenderTexture>& renderTexture,
                             std::shared_ptr<engine::Sprite> sprite) {
    // A live sprite whose texture is gone counts as no sprite, as there would be nothing to copy
    // into.
    if (sprite == nullptr || !sprite->IsAlive() || sprite->texture() == nullptr) {
        return SpriteOver(TakeSnapshot(obj, snapshotCamera, cameraPosition, cameraRotation, renderTexture));
    }
    TakeSnapshot(obj, snapshotCamera, cameraPosition, cameraRotation, renderTexture, *sprite->texture());
    return sprite;
}

void SnapshotHelper::SaveTextureToFile(const engine::Texture2D& texture2D, const std::string& path) {
    const std::vector<std::uint8_t> bytes = texture2D.EncodeToPNG();
    // An empty result means the encoding failed. Throwing here, before the writer is called,
    // leaves an existing file at path untouched.
    if (bytes.empty()) {
        throw std::runtime_error("cannot encode \"" + texture2D.name + "\" as PNG");
    }
    const fs::path target(path);
    // "pics/car.png" splits into folder "pics" and name "car.png"; a bare "car.png" has no parent
    // and goes to the current folder.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const engine::FileWriteResult written =
        engine::FileWriter::Write(folder, target.filename().string(), bytes);
    if (!written) {
        throw std::runtime_error(written.error);
    }
}

std::shared_ptr<engine::Texture2D> SnapshotHelper::LoadTextureFromFile(const std::string& path) {
    std::error_code error;
    // The error_code overload answers false where the other would throw, so a path that cannot be
    // examined is treated like a missing file. A folder gives nullptr as well.
    if (!fs::is_regular_file(path, error)) {
        return nullptr;
    }
    std::ifstream file(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    // A file that could not be opened has its fail bit set without the end-of-file bit, and is
    // caught here.
    if (!file.good() && !file.eof()) {
        return nullptr;
    }
    // 2 by 2 is just a starting size, as the picture comes from LoadImage. The texture is named
    // after the file without folder or extension: "pics/car.png" gives "car".
    auto texture =
        engine::Texture2D::Create(2, 2, engine::TextureFormat::RGBA32, true, fs::path(path).stem().string());
    if (!texture->LoadImage(bytes)) {
        engine::Debug::LogWarning("SnapshotHelper: " + path + " holds no readable image");
        return nullptr;
    }
    return texture;
}

std::shared_ptr<engine::Sprite> SnapshotHelper::LoadSpriteFromFile(const std::string& path) {
    std::shared_ptr<engine::Texture2D> texture = LoadTextureFromFile(path);
    return texture == nullptr ? nullptr : SpriteOver(std::move(texture));
}

void SnapshotHelper::SetLayers(engine::GameObject& obj, int layerToSet) {
    // The root gets the layer even when it is inactive; the active test applies only to what is
    // below it.
    obj.layer = layerToSet;
    SetLayersBelow(*obj.transform(), layerToSet);
}

std::string SnapshotHelper::SanitiseFileName(std::string_view name) {
    // Room is left for the extension and for the writer's temporary-file prefix.
    constexpr std::size_t maxBytes = 200;
    std::string safe;
    safe.reserve(std::min(name.size(), maxBytes));
    // The cut is made in bytes before replacing, and each byte is replaced on its own, so a
    // two-byte character becomes "__".
    for (const char c : name.substr(0, maxBytes)) {
        safe.push_back(IsNameByte(c) ? c : '_');
    }
    if (safe.empty()) {
        return "_";
    }
    // Only the first dot is replaced: "../car 1" becomes ".._car_1" above and "_._car_1" here.
    if (safe.front() == '.') {
        safe.front() = '_';
    }
    return safe;
}

std::string SnapshotHelper::ThumbnailPath(std::string_view folderName, std::string_view assetName) {
    // The extension is added after the length limit, so the file name can reach 204 bytes. For
    // example, "red car" gives "red_car.png".
    const std::string fileName = SanitiseFileName(assetName) + ".png";
    const std::string relative = std::string(folderName) + "/" + fileName;
    // folderName is not sanitised, so this check is what keeps it inside the data folder. Callers
    // must test for an empty path.
    const std::optional<fs::path> inside =
        engine::FileWriter::ResolveInside(engine::Application::persistentDataPath(), relative);
    if (!inside) {
        engine::Debug::LogError("SnapshotHelper: \"" + std::string(folderName) +
                                "\" is not a folder inside the data folder");
        return {};
    }
    return inside->string();
}

} // namespace Zentavo::Helper
