/*
 * Keeps a record per texture in `entries` and makes its GL objects on first request. ImageOf and
 * FramebufferOf find the record through EntryOf; a Texture2D then goes through Upload when its
 * version or size differs, while a RenderTexture gets image, framebuffer and depth buffer together
 * from CreateTarget. Drawing into a target and sampling it use the same image, so nothing is
 * copied between them. A GL context must be current from construction to destruction.
 */
#include "engine/frontend/GlTextureCache.h"

#include "engine/log/Debug.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

GLuint NewImage() {
    GLuint image = 0;
    glGenTextures(1, &image);
    glBindTexture(GL_TEXTURE_2D, image);
    // The default minifying filter expects mipmaps, and only level 0 is filled here, so without
    // this the image would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return image;
}

// Row 0 of both the game's pixels and a GL image is the bottom row, so rows go up as they are.
void WritePixels(GLuint image, int width, int height, const Color32* pixels) {
    glBindTexture(GL_TEXTURE_2D, image);
    // With an alignment of 8, a row three pixels wide (12 bytes) would be read as 16; 1 takes the
    // rows as tightly packed. The setting stays in force afterwards.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

} // namespace

GlTextureCache::GlTextureCache() {
    whiteImage = NewImage();
    const Color32 white(255, 255, 255, 255);
    WritePixels(whiteImage, 1, 1, &white);
    glBindTexture(GL_TEXTURE_2D, 0);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [key, entry] : entries) {
        Release(entry);
    }
    glDeleteTextures(1, &whiteImage);
}

GlTextureCache::Entry& GlTextureCache::EntryOf(const Texture& texture) {
    Entry& entry = entries[texture.LifeToken().get()];
    // Purge tests this reference later; the key is only an address and cannot tell whether the
    // texture still lives.
    if (!entry.texture) {
        entry.texture = &texture;
    }
    return entry;
}

GLuint GlTextureCache::ImageOf(const Texture* texture) {
    if (texture == nullptr || !texture->IsAlive()) {
        return whiteImage;
    }
    if (const auto* image = dynamic_cast<const Texture2D*>(texture)) {
        Entry& entry = EntryOf(*image);
        // The zero test is needed by itself: a new entry holds version 0, which could equal the
        // texture's own.
        if (entry.image == 0 || entry.uploaded != image->appliedVersion() || entry.width != image->width() ||
            entry.height != image->height()) {
            Upload(*image, entry);
        }
        return entry.image;
    }
    if (const auto* target = dynamic_cast<const RenderTexture*>(texture)) {
        // Sampling a target that was never drawn gives its (cleared) memory pixels.
        Entry& entry = EntryOf(*target);
        // CreateTarget makes both objects, so the framebuffer stands for the image too, whether
        // the target is sampled or drawn into first.
        if (entry.framebuffer == 0) {
            CreateTarget(*target, entry);
        }
        return entry.image;
    }
    return whiteImage;
}

GLuint GlTextureCache::FramebufferOf(const RenderTexture& target) {
    Entry& entry = EntryOf(target);
    if (entry.framebuffer == 0) {
        CreateTarget(target, entry);
    }
    return entry.framebuffer;
}

void GlTextureCache::Refresh(const Texture2D& texture) {
    Upload(texture, EntryOf(texture));
}

void GlTextureCache::Upload(const Texture2D& texture, Entry& entry) {
    if (entry.image == 0) {
        entry.image = NewImage();
    }
    WritePixels(entry.image, texture.width(), texture.height(), texture.GetPixels32().data());
    // Relies on WritePixels leaving the image bound. Alpha then samples as 1 whatever the uploaded
    // bytes hold.
    if (texture.format() == TextureFormat::RGB24) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    entry.uploaded = texture.appliedVersion();
    entry.width = texture.width();
    entry.height = texture.height();
}

void GlTextureCache::CreateTarget(const RenderTexture& target, Entry& entry) {
    entry.image = NewImage();
    WritePixels(entry.image, target.width(), target.height(), target.pixels().data());
    glBindTexture(GL_TEXTURE_2D, 0);
    entry.width = target.width();
    entry.height = target.height();

    // The first request may come while another framebuffer is being drawn into, so the draw
    // binding is saved here and put back at the end.
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &entry.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, entry.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.image, 0);
    // Targets without depth still get a buffer: cameras test depth whatever they draw into.
    glGenRenderbuffers(1, &entry.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, entry.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target.width(), target.height());
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, entry.depth);
    // The entry keeps its framebuffer even then, so later requests return it without another
    // attempt or message.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Debug::LogError("The render texture \"" + target.name + "\" cannot be drawn into on this driver");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

void GlTextureCache::Release(Entry& entry) {
    if (entry.framebuffer != 0) {
        glDeleteFramebuffers(1, &entry.framebuffer);
    }
    if (entry.depth != 0) {
        glDeleteRenderbuffers(1, &entry.depth);
    }
    if (entry.image != 0) {
        glDeleteTextures(1, &entry.image);
    }
    // Zeroes the names, so a second Release of the same entry deletes nothing.
    entry = Entry{};
}

void GlTextureCache::Purge() {
    for (auto it = entries.begin(); it != entries.end();) {
        if (!it->second.texture) {
            Release(it->second);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
