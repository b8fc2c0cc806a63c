#pragma once

#include "engine/render/Color32.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// A decoded image: pixels with the bottom row first, as textures keep them.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

// PNG encoding and image decoding for textures, over the stb single-file libraries.
class ImageCodec {
public:
    // Images wider or higher than this are refused when decoding, so a damaged header cannot ask
    // for gigabytes.
    static constexpr int MaxDimension = 8192;

    // pixels holds width * height values, bottom row first; channels is 3 or 4. Empty on failure.
    static std::vector<std::uint8_t> EncodePng(std::span<const Color32> pixels, int width, int height,
                                               int channels);
    // PNG, JPEG and the other formats stb_image reads; nullopt for anything else.
    static std::optional<DecodedImage> Decode(std::span<const std::uint8_t> bytes);
};

} // namespace engine
