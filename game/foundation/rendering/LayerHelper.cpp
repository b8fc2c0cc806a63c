/*
 * Turns a layer into a single bit and sets, clears, flips or tests that bit in a camera's culling
 * mask. The overloads that take a name look up its number and pass it to the overload that takes a
 * number, so the bit work and the error report exist once. BitOf answers 0 for a bad layer, and
 * its callers must test for that before they touch the mask.
 */
#include "game/foundation/rendering/LayerHelper.h"

#include "engine/log/Debug.h"
#include "engine/physics/LayerMask.h"

#include <string>

namespace Zentavo::Helper {

namespace {

// The layer's bit, or 0 (reported) for a layer no mask can hold.
int BitOf(int layer, const char* operation) {
    const int bit = engine::LayerMask::MaskOf(layer);
    // Zero is the one failure value. Layer 31 is the sign bit of an int, so its mask is negative
    // and a test for bit > 0 would reject a valid layer.
    if (bit == 0) {
        engine::Debug::LogError(std::string("LayerHelper.") + operation + ": layer " + std::to_string(layer) +
                                " is not a layer; the culling mask is left as it is");
    }
    return bit;
}

int LayerNamed(std::string_view name) {
    return engine::LayerMask::NameToLayer(name);
}

} // namespace

void LayerHelper::LayerCullingShow(engine::Camera& cam, int layer) {
    if (const int bit = BitOf(layer, "LayerCullingShow")) {
        cam.cullingMask |= bit;
    }
}

void LayerHelper::LayerCullingHide(engine::Camera& cam, int layer) {
    if (const int bit = BitOf(layer, "LayerCullingHide")) {
        cam.cullingMask &= ~bit;
    }
}

void LayerHelper::LayerCullingToggle(engine::Camera& cam, int layer) {
    if (const int bit = BitOf(layer, "LayerCullingToggle")) {
        // With mask 5 (layers 0 and 2), toggling layer 2 flips bit 4 and gives 1; toggling it
        // again gives 5.
        cam.cullingMask ^= bit;
    }
}

void LayerHelper::LayerCullingToggle(engine::Camera& cam, int layer, bool isOn) {
    const int bit = BitOf(layer, "LayerCullingToggle");
    if (bit == 0) {
        return;
    }
    // Writes to the mask only when the wanted state differs from the present one, so repeated
    // calls with the same isOn have no further effect.
    const bool shown = (cam.cullingMask & bit) != 0;
    if (!shown && isOn) {
        cam.cullingMask |= bit;
    } else if (shown && !isOn) {
        cam.cullingMask &= ~bit;
    }
}

bool LayerHelper::LayerCullingIncludes(const engine::Camera& cam, int layer) {
    const int bit = BitOf(layer, "LayerCullingIncludes");
    return bit != 0 && (cam.cullingMask & bit) != 0;
}

void LayerHelper::LayerCullingHideAllExcept(engine::Camera& cam, int layer) {
    if (const int bit = BitOf(layer, "LayerCullingHideAllExcept")) {
        // Replaces the whole mask, so what was shown before is lost: mask 5 with layer 1 becomes
        // 2. Without the test above, a bad layer would set 0 and hide everything.
        cam.cullingMask = bit;
    }
}

void LayerHelper::LayerCullingShowAllExcept(engine::Camera& cam, int layer) {
    if (const int bit = BitOf(layer, "LayerCullingShowAllExcept")) {
        // Layer 0 gives ~1, every bit but the lowest. A bad layer's 0 would become ~0 here and
        // show everything, so the test above matters.
        cam.cullingMask = ~bit;
    }
}

void LayerHelper::LayerCullingShowAll(engine::Camera& cam) {
    // Sets all 32 bits, including those of layers that have no name.
    cam.cullingMask = ~0;
}

void LayerHelper::LayerCullingShow(engine::Camera& cam, std::string_view layer) {
    // An unknown name arrives as -1 and ends in BitOf's report, as in the other overloads by name
    // below.
    LayerCullingShow(cam, LayerNamed(layer));
}
void LayerHelper::LayerCullingHide(engine::Camera& cam, std::string_view layer) {
    LayerCullingHide(cam, LayerNamed(layer));
}
void LayerHelper::LayerCullingToggle(engine::Camera& cam, std::string_view layer) {
    LayerCullingToggle(cam, LayerNamed(layer));
}
void LayerHelper::LayerCullingToggle(engine::Camera& cam, std::string_view layer, bool isOn) {
    LayerCullingToggle(cam, LayerNamed(layer), isOn);
}
bool LayerHelper::LayerCullingIncludes(const engine::Camera& cam, std::string_view layer) {
    return LayerCullingIncludes(cam, LayerNamed(layer));
}
void LayerHelper::LayerCullingHideAllExcept(engine::Camera& cam, std::string_view layer) {
    LayerCullingHideAllExcept(cam, LayerNamed(layer));
}
void LayerHelper::LayerCullingShowAllExcept(engine::Camera& cam, std::string_view layer) {
    LayerCullingShowAllExcept(cam, LayerNamed(layer));
}

} // namespace Zentavo::Helper
