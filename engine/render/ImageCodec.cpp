/*
 * Encodes pixels to a PNG in memory and decodes image bytes back to pixels, leaving the file
 * formats to stb and doing the row flip and channel packing itself. Failure shows in the return
 * value: an empty vector from EncodePng, nullopt from Decode.
 */
#include "engine/render/ImageCodec.h"

#include <cstring>
#include <limits>

// The stb implementations are compiled here, once, and kept private to this file: the window
// front end links the system's libstb as well, and two public copies of the same symbols must not meet.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
// This bound is looser than MaxDimension, so Decode's own check decides in between: a PNG 10000
// pixels wide passes stb's header read and is then refused.
#define STBI_MAX_DIMENSIONS 16384
#include <stb/stb_image.h>

namespace engine {

namespace {

// The write callback for stb: context is the output vector EncodePng passes in. Appending keeps
// the result right however many chunks arrive.
void AppendBytes(void* context, void* data, int size) {
    auto& out = *static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out.insert(out.end(), bytes, bytes + size);
}

} // namespace

std::vector<std::uint8_t> ImageCodec::EncodePng(std::span<const Color32> pixels, int width, int height,
                                                int channels) {
    // The product is taken in size_t, since two large int sizes multiplied as int could overflow
    // and match a wrong pixel count.
    if (width <= 0 || height <= 0 || (channels != 3 && channels != 4) ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return {};
    }
    // PNG rows run top to bottom; ours run bottom to top.
    std::vector<std::uint8_t> rows(pixels.size() * static_cast<std::size_t>(channels));
    std::size_t at = 0;
    // With height 3 the source rows go out in the order 2, 1, 0.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Color32 pixel = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                         static_cast<std::size_t>(x)];
            rows[at++] = pixel.r;
            rows[at++] = pixel.g;
            rows[at++] = pixel.b;
            // With three channels the alpha is dropped, not blended into the colour.
            if (channels == 4) {
                rows[at++] = pixel.a;
            }
        }
    }
    std::vector<std::uint8_t> out;
    if (stbi_write_png_to_func(&AppendBytes, &out, width, height, channels, rows.data(), width * channels) ==
        0) {
        return {};
    }
    return out;
}

std::optional<DecodedImage> ImageCodec::Decode(std::span<const std::uint8_t> bytes) {
    // stb takes the length as an int, so a longer buffer is refused before the cast below could
    // change its value.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channelsInFile = 0;
    // This reads only the header, so an oversized image is turned down before memory for its
    // pixels is allocated.
    if (stbi_info_from_memory(bytes.data(), length, &width, &height, &channelsInFile) == 0 || width <= 0 ||
        height <= 0 || width > MaxDimension || height > MaxDimension) {
        return std::nullopt;
    }
    // The final 4 asks for four channels whatever the file holds; a file without alpha comes back
    // with alpha 255. The buffer belongs to stb and must go back through stbi_image_free.
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), length, &width, &height, &channelsInFile, 4);
    if (decoded == nullptr) {
        return std::nullopt;
    }
    DecodedImage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        const stbi_uc* source = decoded + static_cast<std::size_t>(row) * static_cast<std::size_t>(width) * 4;
        // In an image 4 high, decoded row 0 (the top) lands in row 3 and decoded row 3 in row 0.
        Color32* target = image.pixels.data() +
                          static_cast<std::size_t>(height - 1 - row) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            target[x] = Color32(source[x * 4], source[x * 4 + 1], source[x * 4 + 2], source[x * 4 + 3]);
        }
    }
    stbi_image_free(decoded);
    return image;
}

} // namespace engine
