#pragma once

#include "engine/core/WeakRef.h"
#include "engine/render/Color32.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A texture the renderer draws into: a camera's target, or the target of immediate drawing. The
// pixels live with the backend; `pixels` is the copy in memory that the headless backend draws
// into and that a window backend fills when the game reads the texture back.
class RenderTexture final : public Texture {
public:
    // Throws std::invalid_argument unless both sides are above 0.
    RenderTexture(int width, int height, int depth = 24, TextureFormat format = TextureFormat::ARGB32,
                  std::string textureName = {});

    static std::shared_ptr<RenderTexture> Create(int width, int height, int depth = 24,
                                                 TextureFormat format = TextureFormat::ARGB32,
                                                 std::string textureName = {});

    int depth() const { return depthBits; }

    std::vector<Color32>& pixels() { return memoryPixels; }
    const std::vector<Color32>& pixels() const { return memoryPixels; }
    // Marks the pixels as changed by drawing.
    void MarkDrawn() { Touch(); }

    // The target that ReadPixels reads from and immediate drawing draws into; nullptr is the screen.
    // A destroyed texture stops being the active one.
    static RenderTexture* active() { return activeTexture.get(); }
    static void SetActive(RenderTexture* texture) { activeTexture = texture; }

private:
    static inline WeakRef<RenderTexture> activeTexture;

    int depthBits = 24;
    std::vector<Color32> memoryPixels;
};

} // namespace engine
