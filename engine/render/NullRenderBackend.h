#pragma once

#include "engine/core/WeakRef.h"
#include "engine/render/Color32.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSettings.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace engine {

// One request as the null backend heard it.
struct RenderCommand {
    enum class Kind {
        RenderCamera,
        SetRenderTarget,
        Clear,
        SetPass,
        DrawImmediate,
        ReadPixels,
        UploadTexture,
        Blit,
        RenderSettings
    };

    // An object a camera drew: its name and its layer at the time.
    struct DrawnObject {
        std::string name;
        int layer = 0;
        bool operator==(const DrawnObject&) const = default;
    };

    Kind kind = Kind::RenderCamera;
    // The camera's object, the target texture ("" for the screen), the material and its shader.
    std::string camera;
    std::string target;
    std::string material;
    std::string shader;
    int pass = 0;
    int cullingMask = 0;
    Vector3 position;
    Quaternion rotation;
    std::vector<DrawnObject> objects;
    GLPrimitive primitive = GLPrimitive::Triangles;
    std::vector<Vector3> vertices;
    Matrix4x4 projection;
    bool clearDepth = false;
    bool clearColor = false;
    Color color;
    PixelRect area;
    // A blit's source texture and the shader globals it drew with.
    std::string source;
    std::map<std::string, float> globalFloats;
    // A camera's occlusion culling; the render settings as they were changed.
    bool occlusionCulling = true;
    engine::RenderSettings settings;
};

// The headless backend: draws nothing to a device, but keeps what it was asked in order, clears
// render textures in memory as a camera or a Clear would, and reads pixels back from that memory, so
// snapshots and baking work the same with and without a window.
class NullRenderBackend final : public RenderBackend {
public:
    // The most recent requests kept; older ones are dropped so a long headless run stays small.
    static constexpr std::size_t HistoryLimit = 1024;

    NullRenderBackend(int screenWidth = 1280, int screenHeight = 720);

    std::string_view name() const override { return "null"; }
    int screenWidth() const override { return width; }
    int screenHeight() const override { return height; }

    void RenderCamera(const CameraRenderRequest& request) override;
    void SetRenderTarget(RenderTexture* target) override;
    void Clear(bool clearDepth, bool clearColor, Color color) override;
    bool SetPass(const Material& material, int pass) override;
    void DrawImmediate(const ImmediateDraw& draw) override;
    void ReadPixels(RenderTexture* source, PixelRect area, Texture2D& destination, int destX,
                    int destY) override;
    void UploadTexture(const Texture2D& texture) override;
    // Records the blit and copies the source's memory pixels over the destination's, scaled to fit
    // (nearest pixel), so pictures pass through a chain of blits as they would on a device.
    void Blit(RenderTexture& source, RenderTexture* destination, const Material& material, int pass) override;
    // Records the settings and keeps them as the ones in force.
    void RenderSettingsChanged(const RenderSettings& settings) override;
    const RenderSettings& renderSettings() const { return inForce; }

    const std::deque<RenderCommand>& commands() const { return history; }
    // Requests heard since the backend was made, including those dropped from the history.
    std::uint64_t totalCommands() const { return total; }
    std::vector<RenderCommand> CommandsOf(RenderCommand::Kind kind) const;
    void ClearHistory() { history.clear(); }

    // The current target: a render texture, or nullptr for the screen.
    RenderTexture* currentTarget() const { return target.get(); }
    const std::vector<Color32>& screenPixels() const { return screen; }

private:
    void Record(RenderCommand command);
    std::vector<Color32>& PixelsOf(RenderTexture* texture);
    static std::string TargetName(const RenderTexture* texture);

    int width;
    int height;
    std::vector<Color32> screen;
    WeakRef<RenderTexture> target;
    std::deque<RenderCommand> history;
    RenderSettings inForce;
    std::uint64_t total = 0;
};

} // namespace engine
