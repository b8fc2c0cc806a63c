#pragma once

#include "engine/core/WeakRef.h"
#include "engine/frontend/GlHeaders.h"

#include <cstdint>
#include <map>

namespace engine {

class RenderTexture;
class Texture;
class Texture2D;

// The GPU copies of the game's textures: an image per Texture2D, uploaded on first use and again
// whenever the game applies new pixels, and a framebuffer with colour and depth per RenderTexture.
// Entries are keyed by the texture's life token, so a new texture at the address of a dead one
// never inherits its pixels; dead ones are dropped by Purge.
class GlTextureCache {
public:
    GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;
    ~GlTextureCache();

    // The image to sample for a texture; the plain white one for nullptr or an unknown kind.
    GLuint ImageOf(const Texture* texture);
    GLuint white() const { return whiteImage; }
    // The framebuffer that draws into the render texture.
    GLuint FramebufferOf(const RenderTexture& target);
    // Uploads the texture's pixels now.
    void Refresh(const Texture2D& texture);

    void Purge();

private:
    struct Entry {
        WeakRef<const Texture> texture;
        GLuint image = 0;
        GLuint framebuffer = 0;
        GLuint depth = 0;
        std::uint64_t uploaded = 0;
        int width = 0;
        int height = 0;
    };

    Entry& EntryOf(const Texture& texture);
    void Upload(const Texture2D& texture, Entry& entry);
    void CreateTarget(const RenderTexture& target, Entry& entry);
    static void Release(Entry& entry);

    std::map<const void*, Entry> entries;
    GLuint whiteImage = 0;
};

} // namespace engine
