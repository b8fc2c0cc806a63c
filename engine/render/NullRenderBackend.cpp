/*
 * Answers rendering requests without a graphics device: each one becomes a RenderCommand in a
 * bounded history, and camera backgrounds, colour clears and blits also change pixels held in
 * memory, which ReadPixels can fetch. Meshes and immediate vertices are recorded but leave no
 * pixels. The methods fill in a command, touch the pixels where needed and hand the command to
 * Record; PixelsOf picks the buffer, with a null texture standing for the screen.
 */
#include "engine/render/NullRenderBackend.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

#include <algorithm>

namespace engine {

// Each side is at least 1, so a requested 0 by 480 screen becomes 1 by 480 and its buffer is never
// empty once made.
NullRenderBackend::NullRenderBackend(int screenWidth, int screenHeight)
    : width(std::max(1, screenWidth)), height(std::max(1, screenHeight)) {}

// An empty name in a command stands for the screen, though a texture without a name gives the
// same.
std::string NullRenderBackend::TargetName(const RenderTexture* texture) {
    return texture == nullptr ? std::string() : texture->name;
}

// total counts every command recorded, while history keeps only the newest HistoryLimit of them,
// so the two part once the oldest entries are dropped.
void NullRenderBackend::Record(RenderCommand command) {
    ++total;
    history.push_back(std::move(command));
    while (history.size() > HistoryLimit) {
        history.pop_front();
    }
}

// The screen's pixels are made only once something draws to or reads the screen.
std::vector<Color32>& NullRenderBackend::PixelsOf(RenderTexture* texture) {
    if (texture != nullptr) {
        return texture->pixels();
    }
    // New screen pixels are all zero, alpha included, until something fills them.
    if (screen.empty()) {
        screen.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    }
    return screen;
}

void NullRenderBackend::RenderCamera(const CameraRenderRequest& request) {
    RenderCommand command;
    command.kind = RenderCommand::Kind::RenderCamera;
    // A request without a camera, or with a camera on no object, is still recorded, under an empty
    // name.
    command.camera = request.camera != nullptr && request.camera->gameObject() != nullptr
                         ? request.camera->gameObject()->name
                         : std::string();
    command.target = TargetName(request.target);
    command.cullingMask = request.cullingMask;
    command.occlusionCulling = request.occlusionCulling;
    command.position = request.position;
    command.rotation = request.rotation;
    command.color = request.backgroundColor;
    // Names and layers are copied, so the command stays readable after the objects are destroyed.
    // Each renderer in the request must be non-null and sit on an object.
    for (const MeshRenderer* renderer : request.renderers) {
        command.objects.push_back({renderer->gameObject()->name, renderer->gameObject()->layer});
    }
    // With the other clear flags the target keeps its earlier pixels. A skybox is not drawn as
    // such: it gets the plain background colour.
    if (request.clearFlags == CameraClearFlags::Skybox ||
        request.clearFlags == CameraClearFlags::SolidColor) {
        auto& pixels = PixelsOf(request.target);
        std::fill(pixels.begin(), pixels.end(), Color32::FromColor(request.backgroundColor));
        command.clearColor = true;
    }
    // Depth counts as cleared for every flag but Nothing, so a colour clear implies a depth clear.
    command.clearDepth = request.clearFlags != CameraClearFlags::Nothing;
    Record(std::move(command));
}

void NullRenderBackend::SetRenderTarget(RenderTexture* texture) {
    // Remembered because Clear and DrawImmediate are given no target of their own.
    target = texture;
    RenderCommand command;
    command.kind = RenderCommand::Kind::SetRenderTarget;
    command.target = TargetName(texture);
    Record(std::move(command));
}

void NullRenderBackend::Clear(bool clearDepth, bool clearColor, Color color) {
    RenderCommand command;
    command.kind = RenderCommand::Kind::Clear;
    command.target = TargetName(target.get());
    command.clearDepth = clearDepth;
    command.clearColor = clearColor;
    command.color = color;
    // The depth flag is only recorded; no depth buffer is touched here.
    if (clearColor) {
        auto& pixels = PixelsOf(target.get());
        std::fill(pixels.begin(), pixels.end(), Color32::FromColor(color));
    }
    Record(std::move(command));
}

bool NullRenderBackend::SetPass(const Material& material, int pass) {
    RenderCommand command;
    command.kind = RenderCommand::Kind::SetPass;
    command.material = material.name;
    command.shader = material.shader() ? material.shader()->name() : std::string();
    command.pass = pass;
    Record(std::move(command));
    // Nothing can fail here; Material::SetPass has already turned away a missing shader or a pass
    // out of range.
    return true;
}

void NullRenderBackend::DrawImmediate(const ImmediateDraw& draw) {
    RenderCommand command;
    command.kind = RenderCommand::Kind::DrawImmediate;
    command.target = TargetName(target.get());
    command.primitive = draw.primitive;
    // The vertices are copied, since the draw belongs to the caller and ends before the history
    // does.
    command.vertices = draw.vertices;
    command.projection = draw.projection;
    command.pass = draw.pass;
    // The material is null when no pass was set, or when the material was destroyed before End.
    if (draw.material != nullptr) {
        command.material = draw.material->name;
        command.shader = draw.material->shader() ? draw.material->shader()->name() : std::string();
    }
    Record(std::move(command));
}

void NullRenderBackend::ReadPixels(RenderTexture* source, PixelRect area, Texture2D& destination, int destX,
                                   int destY) {
    const auto& pixels = PixelsOf(source);
    const int sourceWidth = source != nullptr ? source->width() : width;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            // Rows are stored one after another: in a source 100 wide, an area starting at x 10, y
            // 2 reads its first pixel from index 210.
            const auto index = static_cast<std::size_t>(area.y + y) * static_cast<std::size_t>(sourceWidth) +
                               static_cast<std::size_t>(area.x + x);
            destination.SetPixel32(destX + x, destY + y, pixels[index]);
        }
    }
    RenderCommand command;
    command.kind = RenderCommand::Kind::ReadPixels;
    command.target = TargetName(source);
    // For reads and uploads the material field carries the name of the texture involved.
    command.material = destination.name;
    command.area = area;
    Record(std::move(command));
}

void NullRenderBackend::UploadTexture(const Texture2D& texture) {
    RenderCommand command;
    command.kind = RenderCommand::Kind::UploadTexture;
    command.material = texture.name;
    Record(std::move(command));
}

void NullRenderBackend::Blit(RenderTexture& source, RenderTexture* destination, const Material& material,
                             int pass) {
    RenderCommand command;
    command.kind = RenderCommand::Kind::Blit;
    command.source = TargetName(&source);
    command.target = TargetName(destination);
    command.material = material.name;
    command.shader = material.shader() ? material.shader()->name() : std::string();
    command.pass = pass;
    // A copy of the shader globals as they are now, so later changes do not alter this record.
    command.globalFloats = Shader::GlobalFloats();
    // Copied rather than referenced, because source and destination may be the same texture and
    // the loop would then read pixels it had already overwritten.
    const std::vector<Color32> from = source.pixels();
    std::vector<Color32>& to = PixelsOf(destination);
    const int toWidth = destination != nullptr ? destination->width() : width;
    const int toHeight = destination != nullptr ? destination->height() : height;
    if (!from.empty() && toWidth > 0 && toHeight > 0) {
        for (int y = 0; y < toHeight; ++y) {
            // Picks the nearest lower source row without filtering: from 4 rows to 2 it takes rows
            // 0 and 2, from 2 rows to 4 it takes 0, 0, 1, 1. As y stays below toHeight, the result
            // stays below the source height; columns work the same way.
            const int sy = y * source.height() / toHeight;
            for (int x = 0; x < toWidth; ++x) {
                const int sx = x * source.width() / toWidth;
                to[static_cast<std::size_t>(y) * static_cast<std::size_t>(toWidth) +
                   static_cast<std::size_t>(x)] =
                    from[static_cast<std::size_t>(sy) * static_cast<std::size_t>(source.width()) +
                         static_cast<std::size_t>(sx)];
            }
        }
        // The screen has no such mark, so only a texture is told.
        if (destination != nullptr) {
            destination->MarkDrawn();
        }
    }
    // The blit is recorded even when the source was empty and no pixel was copied.
    Record(std::move(command));
}

// Returns copies, oldest first, and only of commands still within the history limit.
std::vector<RenderCommand> NullRenderBackend::CommandsOf(RenderCommand::Kind kind) const {
    std::vector<RenderCommand> matching;
    for (const RenderCommand& command : history) {
        if (command.kind == kind) {
            matching.push_back(command);
        }
    }
    return matching;
}

void NullRenderBackend::RenderSettingsChanged(const RenderSettings& settings) {
    // Kept as the current settings as well as in the command, so they outlast the command's place
    // in the history.
    inForce = settings;
    RenderCommand command;
    command.kind = RenderCommand::Kind::RenderSettings;
    command.settings = settings;
    Record(std::move(command));
}

} // namespace engine
