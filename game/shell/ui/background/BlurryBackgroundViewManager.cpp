/*
 * Renders the main camera's view into a texture, blurs it and puts the result on uiImage as a
 * sprite. EnableImage(true) starts a snapshot routine or, before the scene is ready, leaves a flag
 * that OnSceneReadyToPlay picks up. The routine waits for the end of the frame, then hands
 * TakeSnapshot's texture to ShowPicture, which turns the image on. OnRefreshBlur follows a similar
 * path after moving the camera. texture2D holds the one picture kept at a time, and
 * snapShotCoroutine the pending snapshot that can be cancelled.
 */
#include "game/shell/ui/background/BlurryBackgroundViewManager.h"

#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/rendering/LayerHelper.h"
#include "game/shell/ui/UIEventManager.h"

#include <algorithm>

namespace Zentavo::UI {

namespace {

constexpr const char* OffsetProperty = "_offset";

// The active render texture is put back however the snapshot ends.
class ActiveTextureKeeper {
public:
    ActiveTextureKeeper() : previous(engine::RenderTexture::active()) {}
    ~ActiveTextureKeeper() { engine::Graphics::SetRenderTarget(previous.get()); }
    ActiveTextureKeeper(const ActiveTextureKeeper&) = delete;
    ActiveTextureKeeper& operator=(const ActiveTextureKeeper&) = delete;

private:
    engine::WeakRef<engine::RenderTexture> previous;
};

} // namespace

void BlurryBackgroundViewManager::FirstInit() {
    // The base calls EnableImage(false), which lands in the override below, so a snapshot still
    // pending is stopped while its handle is held; resetting the handle first would lose it.
    BackgroundViewManagerBase::FirstInit();
    snapShotCoroutine = {};
    onSceneReadyToPlay = false;
    takeSnapshotOnReady = false;
    mainCamera = engine::Camera::main();
    const engine::RenderBackend& screen = engine::Graphics::backend();
    // At least 1, so a downSample of 0 cannot divide by zero. Integer division drops the
    // remainder: a screen width of 1366 with downSample 4 gives 341.
    const int divisor = std::max(1, downSample);
    downSampledHeight = screen.screenHeight() / divisor;
    downSampledWidth = screen.screenWidth() / divisor;
    shaderProperty = engine::Shader::PropertyToID(OffsetProperty);
    if (const engine::Camera* camera = mainCamera.get()) {
        cameraOriginalLayerMask = camera->cullingMask;
    }
    // A layer index rather than a bit mask; when it is negative, TakeSnapshot leaves the camera's
    // culling mask as it is.
    UILayerMask = engine::LayerMask::NameToLayer("UI");
}

void BlurryBackgroundViewManager::OnEnableInit() {
    BackgroundViewManagerBase::OnEnableInit();
    Common::EventManager::OnSceneReadyToPlay.Subscribe(this,
                                                       &BlurryBackgroundViewManager::OnSceneReadyToPlay);
    EventManager::OnRefreshBlur.Subscribe(this, &BlurryBackgroundViewManager::OnRefreshBlur);
}

void BlurryBackgroundViewManager::OnDisableInit() {
    BackgroundViewManagerBase::OnDisableInit();
    Common::EventManager::OnSceneReadyToPlay.Unsubscribe(this,
                                                         &BlurryBackgroundViewManager::OnSceneReadyToPlay);
    EventManager::OnRefreshBlur.Unsubscribe(this, &BlurryBackgroundViewManager::OnRefreshBlur);
    DestroyPicture();
}

void BlurryBackgroundViewManager::OnSceneReadyToPlay() {
    onSceneReadyToPlay = true;
    if (takeSnapshotOnReady) {
        takeSnapshotOnReady = false;
        StartSnapshot();
    }
}

void BlurryBackgroundViewManager::EnableImage(bool isEnabled) {
    // The image is not switched on here: ShowPicture does that once a picture exists, so the view
    // never has to show an empty image in the meantime.
    if (isEnabled) {
        StopPendingSnapshot();
        if (onSceneReadyToPlay) {
            StartSnapshot();
        } else {
            takeSnapshotOnReady = true;
        }
        return;
    }
    // Withdraws a request that is still waiting for the scene; otherwise OnSceneReadyToPlay would
    // take a picture after the last release.
    takeSnapshotOnReady = false;
    if (engine::Image* image = uiImage.get()) {
        image->SetEnabled(false);
        image->ClearSprite();
    }
    StopPendingSnapshot();
    DestroyPicture();
}

void BlurryBackgroundViewManager::StartSnapshot() {
    StopPendingSnapshot();
    snapShotCoroutine = StartCoroutine(SnapshotAtEndOfFrame());
}

void BlurryBackgroundViewManager::StopPendingSnapshot() {
    if (snapShotCoroutine) {
        StopCoroutine(snapShotCoroutine);
        snapShotCoroutine = {};
    }
}

engine::Routine BlurryBackgroundViewManager::SnapshotAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    ShowPicture(TakeSnapshot());
    snapShotCoroutine = {};
}

void BlurryBackgroundViewManager::OnRefreshBlur(float fov, engine::Vector3 position,
                                                engine::Quaternion rotation) {
    if (backgroundRequestCount <= 0) {
        return;
    }
    StartCoroutine(RefreshAtEndOfFrame(fov, position, rotation));
}

// The arguments are taken by value because the routine resumes at the end of the frame, after
// OnRefreshBlur has returned.
engine::Routine BlurryBackgroundViewManager::RefreshAtEndOfFrame(float fov, engine::Vector3 position,
                                                                 engine::Quaternion rotation) {
    co_await engine::EndOfFrame{};
    if (engine::Camera* camera = mainCamera.get()) {
        camera->fieldOfView = fov;
        camera->transform()->SetPositionAndRotation(position, rotation);
    }
    ShowPicture(TakeSnapshot());
}

void BlurryBackgroundViewManager::ShowPicture(std::shared_ptr<engine::Texture2D> picture) {
    if (picture == nullptr) {
        return;
    }
    // Must come before the assignment, because DestroyPicture frees whatever texture2D holds,
    // which would then be the new picture.
    DestroyPicture();
    texture2D = std::move(picture);
    if (engine::Image* image = uiImage.get()) {
        image->SetSprite(
            engine::Sprite::Create(texture2D,
                                   engine::Rect(0.0f, 0.0f, static_cast<float>(texture2D->width()),
                                                static_cast<float>(texture2D->height())),
                                   {0.5f, 0.5f}));
        image->SetEnabled(true);
    }
}

void BlurryBackgroundViewManager::DestroyPicture() {
    if (texture2D != nullptr) {
        // Clears the image only if it still shows this texture, so a sprite set by other code
        // survives. This comes before Destroy so that the image does not keep a destroyed texture.
        if (engine::Image* image = uiImage.get();
            image != nullptr && image->sprite() != nullptr && image->sprite()->texture() == texture2D) {
            image->ClearSprite();
        }
        engine::Object::Destroy(texture2D.get());
        texture2D.reset();
    }
}

std::shared_ptr<engine::Texture2D> BlurryBackgroundViewManager::TakeSnapshot() {
    engine::Camera* camera = mainCamera.get();
    if (camera == nullptr) {
        camera = engine::Camera::main();
        mainCamera = camera;
    }
    if (camera == nullptr || downSampledWidth <= 0 || downSampledHeight <= 0) {
        return nullptr;
    }
    const ActiveTextureKeeper keeper;
    const int w = downSampledWidth;
    const int h = downSampledHeight;
    const int d = std::max(1, downSample);
    auto first = engine::RenderTexture::Create(w, h, 0, engine::TextureFormat::ARGB32, "Blur A");
    // The scene is drawn at a whole multiple of the work textures' size: with w = 341 and
    // downSample 4 it is 1364 pixels wide. The first blur pass does the shrinking.
    auto scene = engine::RenderTexture::Create(d * w, d * h, 16, engine::TextureFormat::ARGB32, "Blur Scene");
    auto second = engine::RenderTexture::Create(w, h, 0, engine::TextureFormat::ARGB32, "Blur B");
    auto picture = std::make_shared<engine::Texture2D>(w, h, engine::TextureFormat::RGB24, false);
    picture->name = "Blurred Background";

    // Read again for each shot, because restoring the value from FirstInit would undo any change
    // made to the mask since.
    cameraOriginalLayerMask = camera->cullingMask;
    if (UILayerMask >= 0) {
        Helper::LayerHelper::LayerCullingShowAllExcept(*camera, UILayerMask);
    }
    // The camera is only borrowed for one extra render; if the target were not put back, it would
    // go on drawing into the scene texture.
    const std::shared_ptr<engine::RenderTexture> previousTarget = camera->targetTexture();
    camera->SetTargetTexture(scene);
    camera->Render();
    camera->SetTargetTexture(previousTarget);
    camera->cullingMask = cameraOriginalLayerMask;

    engine::RenderTexture* result = ApplyBlur(*scene, *second, *first);
    // ReadPixels copies from the active render target, so the blurred texture has to be made
    // active first.
    engine::Graphics::SetRenderTarget(result);
    picture->ReadPixels(engine::Rect(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)), 0, 0, false);
    picture->Apply(false);
    return picture;
}

// Alternates between the two work textures so that no pass reads the texture it writes. With
// blurPasses = 4 the offsets are 1.5, 1.5, 2.5 and 3.5, going source to first, first to second,
// second to first, first to second, so second is returned. Which texture comes back depends on the
// number of passes, so callers must use the return value.
engine::RenderTexture* BlurryBackgroundViewManager::ApplyBlur(engine::RenderTexture& source,
                                                              engine::RenderTexture& first,
                                                              engine::RenderTexture& second) {
    if (blurMaterial == nullptr) {
        blurMaterial = std::make_shared<engine::Material>(engine::Shader::Find("Hidden/Blur"));
        blurMaterial->name = "Blur";
    }
    engine::Shader::SetGlobalFloat(shaderProperty, 1.5f);
    engine::Graphics::Blit(source, &first, *blurMaterial);
    engine::RenderTexture* written = &first;
    engine::RenderTexture* other = &second;
    for (int i = 1; i <= blurPasses - 2; ++i) {
        engine::Shader::SetGlobalFloat(shaderProperty, static_cast<float>(i) + 0.5f);
        engine::Graphics::Blit(*written, other, *blurMaterial);
        std::swap(written, other);
    }
    engine::Shader::SetGlobalFloat(shaderProperty, static_cast<float>(blurPasses) - 0.5f);
    engine::Graphics::Blit(*written, other, *blurMaterial);
    // No swap follows the last pass, so the final image is in other, not in written.
    return other;
}

} // namespace Zentavo::UI
