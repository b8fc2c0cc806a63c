/*
 * Keeps one table of layer names for the whole program and turns names into layer numbers and
 * masks. Lookups read the table at call time, so a renamed layer shows in the next call, while
 * masks already computed stay as they were.
 */
#include "engine/physics/LayerMask.h"

#include <array>

namespace engine {

namespace {

using NameTable = std::array<std::string, LayerMask::LayerCount>;

NameTable BuiltInNames() {
    NameTable names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

// Built on first use, so a call made during static initialisation already finds the built-in
// names.
NameTable& Names() {
    static NameTable names = BuiltInNames();
    return names;
}

template <class Range> int MaskOfNames(const Range& names) {
    int mask = 0;
    for (const auto& name : names)
        mask |= LayerMask::MaskOf(LayerMask::NameToLayer(name));
    return mask;
}

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them,
    // layer 3 in the built-in table.
    if (name.empty())
        return -1;
    const NameTable& names = Names();
    // When two layers carry the same name, the lower one wins.
    for (int layer = 0; layer < LayerCount; ++layer) {
        if (names[static_cast<size_t>(layer)] == name)
            return layer;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LayerCount)
        return {};
    return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    return MaskOfNames(names);
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    return MaskOfNames(names);
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= LayerCount)
        return false;
    Names()[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

void LayerMask::ResetLayerNames() {
    Names() = BuiltInNames();
}

} // namespace engine
