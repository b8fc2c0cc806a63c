#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTexture.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {

// A viewpoint that draws the objects of the layers its culling mask shows, into its target texture
// or onto the screen. With a backend that draws every frame (a window), enabled cameras draw once
// per frame in ascending depth; Render draws once by hand, whether or not the camera is enabled.
class Camera final : public Behaviour {
public:
    Camera() = default;
    Camera(const Camera& other) = default;
    ~Camera() override;

    // Vertical, in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    // Bit n shows layer n; every layer by default.
    int cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor = Color(0.19f, 0.30f, 0.47f, 0.0f);
    // Cameras with a lower depth draw first.
    float depth = 0.0f;
    // Whether the post-processing volumes apply to this camera's picture.
    bool renderPostProcessing = false;
    // Whether the camera leaves out the renderers it cannot see.
    bool useOcclusionCulling = true;
    // Per layer, how far away that layer's shapes are still drawn; 0 draws them out to the far
    // clip plane. The render pipeline leaves farther shapes out of the camera's request.
    std::array<float, 32> layerCullDistances{};

    const std::shared_ptr<RenderTexture>& targetTexture() const { return target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { target = std::move(texture); }

    // Width over height of the target, or of the screen.
    float aspect() const;
    // From world space to the camera's space, which looks down its negative z axis.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // Draws once now, through the render pipeline's features.
    void Render();

    // The first enabled camera tagged "MainCamera" on an active object; nullptr when there is none.
    static Camera* main();
    // Enabled cameras on active objects, in the order they were enabled.
    static std::vector<Camera*> allCameras();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<RenderTexture> target;
};

} // namespace engine
