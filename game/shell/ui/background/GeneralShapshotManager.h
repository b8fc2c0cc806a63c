#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ElementBase.h"

#include <memory>

namespace engine {
class Camera;
class GameObject;
class RenderTexture;
} // namespace engine

namespace Zentavo::UI {

// The base of screens that photograph something off screen (the car on the game-over and
// customization screens): its own camera object and a render texture of the size the screen asks
// for, made by Setup and given back by CleanUp.
class GeneralShapshotManager : public ElementBase {
public:
    static constexpr const char* CameraObjectName = "Snapshot Camera";

    virtual int renderTextureWidth() const { return 256; }
    virtual int renderTextureHeight() const { return 128; }
    virtual void SetUpCamera();

    void Setup();
    void CleanUp();

    engine::Camera* SnapshotCamera() const { return snapshotCamera.get(); }
    const std::shared_ptr<engine::RenderTexture>& RenderTexture() const { return renderTexture; }

protected:
    GeneralShapshotManager() = default;
    // A copy makes its own camera and texture.
    GeneralShapshotManager(const GeneralShapshotManager& other) : ElementBase(other) {}

    engine::WeakRef<engine::GameObject> cameraObject;
    engine::WeakRef<engine::Camera> snapshotCamera;
    std::shared_ptr<engine::RenderTexture> renderTexture;
};

} // namespace Zentavo::UI
