#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A set of layers as a bit mask, and the table of layer names.
//
// There are 32 layers, 0 to 31. A few are named by the engine ("Default" 0, "TransparentFX" 1,
// "Ignore Raycast" 2, "Water" 4, "UI" 5); the game names its own once at start-up with SetLayerName.
// A name that no layer carries gives -1, and -1 never turns into a bit: GetMask skips such names and
// MaskOf(-1) is 0, so a misspelt layer makes a query hit nothing rather than whatever 1 << -1 is.
struct LayerMask {
    static constexpr int LayerCount = 32;

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    constexpr bool Contains(int layer) const { return (value & MaskOf(layer)) != 0; }

    // The bit of one layer; 0 for a layer outside 0..31.
    static constexpr int MaskOf(int layer) {
        return layer >= 0 && layer < LayerCount ? static_cast<int>(1u << static_cast<unsigned>(layer)) : 0;
    }

    // The layer carrying this name, or -1.
    static int NameToLayer(std::string_view name);
    // The name of a layer; empty for an unnamed layer or one outside 0..31.
    static std::string LayerToName(int layer);
    // The mask of every named layer in the list; names no layer carries add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    static int GetMask(const std::vector<std::string>& names);

    // Names a layer (an empty name clears it). Returns false, changing nothing, for a layer outside
    // 0..31.
    static bool SetLayerName(int layer, std::string name);
    // Back to the engine's own names only.
    static void ResetLayerNames();
};

} // namespace engine
