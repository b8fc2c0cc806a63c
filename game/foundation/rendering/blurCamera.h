#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

#include <memory>

// Keeps a second camera drawing into a texture with the main camera's field of view, for the
// blurred background behind popups. The engine drives it: it takes its own camera when it starts and
// draws it once by hand every frame.
class blurCamera : public engine::MonoBehaviour {
public:
    std::shared_ptr<engine::RenderTexture> targetTexture;
    engine::WeakRef<engine::Camera> cam;
    engine::WeakRef<engine::Camera> mainCamera;

    void Start() override;
    void Update() override;
};
