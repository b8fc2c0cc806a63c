#pragma once

#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/shell/ui/background/BackgroundViewManagerBase.h"

#include <memory>

namespace engine {
class Camera;
class Material;
class RenderTexture;
class Texture2D;
} // namespace engine

namespace Zentavo::UI {

// The blurred background: while a screen asks for it, the main camera draws the scene once without
// the UI, the picture is blurred on the graphics card in blurPasses widening passes at 1/downSample
// of the screen and shown behind the UI. A request made while the scene is still loading is served
// once it is ready to play; a new picture replaces (and frees) the previous one.
class BlurryBackgroundViewManager final : public BackgroundViewManagerBase {
public:
    std::shared_ptr<engine::Material> blurMaterial;
    int downSample = 4;
    int blurPasses = 4;

    BlurryBackgroundViewManager() = default;
    // A copy shares the designer's settings and makes its own pictures.
    BlurryBackgroundViewManager(const BlurryBackgroundViewManager& other)
        : BackgroundViewManagerBase(other), blurMaterial(other.blurMaterial), downSample(other.downSample),
          blurPasses(other.blurPasses) {}

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void EnableImage(bool isEnabled) override;

    // The picture shown, or nullptr.
    const std::shared_ptr<engine::Texture2D>& Picture() const { return texture2D; }
    int DownSampledWidth() const { return downSampledWidth; }
    int DownSampledHeight() const { return downSampledHeight; }

    // Draws and blurs one picture of the main camera's view (see the banner); nullptr without a camera.
    std::shared_ptr<engine::Texture2D> TakeSnapshot();
    // The blur passes from source through the two work textures; returns the one written last.
    engine::RenderTexture* ApplyBlur(engine::RenderTexture& source, engine::RenderTexture& first,
                                     engine::RenderTexture& second);

private:
    void OnSceneReadyToPlay();
    void OnRefreshBlur(float fov, engine::Vector3 position, engine::Quaternion rotation);
    void StartSnapshot();
    void StopPendingSnapshot();
    void ShowPicture(std::shared_ptr<engine::Texture2D> picture);
    void DestroyPicture();
    engine::Routine SnapshotAtEndOfFrame();
    engine::Routine RefreshAtEndOfFrame(float fov, engine::Vector3 position, engine::Quaternion rotation);

    engine::WeakRef<engine::Camera> mainCamera;
    int downSampledHeight = 0;
    int downSampledWidth = 0;
    std::shared_ptr<engine::Texture2D> texture2D;
    int shaderProperty = 0;
    int cameraOriginalLayerMask = -1;
    int UILayerMask = -1;
    bool onSceneReadyToPlay = false;
    bool takeSnapshotOnReady = false;
    engine::RoutineHandle snapShotCoroutine;
};

} // namespace Zentavo::UI
