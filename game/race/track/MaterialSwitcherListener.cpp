/*
 * Swaps a material on groups of renderers when a change event of the matching switch type arrives.
 * The event names groups by their index in switchDataList, and each group remembers the direction
 * it was last turned to. That memory lets a repeated event pass over groups that already show the
 * direction.
 */
#include "game/race/track/MaterialSwitcherListener.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/render/MeshRenderer.h"

#include <string>

namespace Zentavo::TrackSpecific {

void MaterialSwitcherListener::OnEnable() {
    EventManager::OnChangeMaterial.Subscribe(this, &MaterialSwitcherListener::OnChangeMaterial);
}

void MaterialSwitcherListener::OnDisable() {
    EventManager::OnChangeMaterial.Unsubscribe(this, &MaterialSwitcherListener::OnChangeMaterial);
}

void MaterialSwitcherListener::OnChangeMaterial(SwitchType type, const std::vector<int>& groupIndexes,
                                                int materialIndexToChange, Direction direction) {
    if (type != switchType) {
        return;
    }
    for (const int group : groupIndexes) {
        // Valid numbers run from 0 to size - 1: with three groups, 2 is accepted while 3 and -1
        // are logged and skipped.
        if (group < 0 || group >= static_cast<int>(switchDataList.size())) {
            engine::Debug::LogError("Material switch group " + std::to_string(group) +
                                    " does not exist on \"" + gameObject()->name + "\"");
            continue;
        }
        SwitchData& data = switchDataList[static_cast<std::size_t>(group)];
        // The memory is per group and holds the direction only, so the material slot plays no part
        // in this test.
        if (data.lastSetDirection == direction) {
            continue;
        }
        for (const engine::WeakRef<engine::MeshRenderer>& entry : data.objectList) {
            engine::MeshRenderer* renderer = entry.get();
            if (renderer == nullptr) {
                continue;
            }
            std::shared_ptr<engine::Material> material;
            switch (direction) {
            case Direction::LEFT:
                material = leftMaterial;
                break;
            case Direction::RIGHT:
                material = rightMaterial;
                break;
            default:
                // Only LEFT and RIGHT are directions a board can show.
                engine::Debug::LogError("direction is out of range for \"" + gameObject()->name + "\"");
                return;
            }
            // The list is changed as a local vector and then handed back whole, so the renderer's
            // other slots keep their materials.
            std::vector<std::shared_ptr<engine::Material>> materials = renderer->sharedMaterials();
            // Renderers may differ in slot count, so the slot is checked for each one: slot 1 fits
            // a renderer with two materials but is logged and skipped on one with a single
            // material.
            if (materialIndexToChange < 0 || materialIndexToChange >= static_cast<int>(materials.size())) {
                engine::Debug::LogError("Material slot " + std::to_string(materialIndexToChange) +
                                        " does not exist on \"" + renderer->gameObject()->name + "\"");
                continue;
            }
            materials[static_cast<std::size_t>(materialIndexToChange)] = material;
            renderer->SetSharedMaterials(std::move(materials));
            // Set only after a renderer has really been changed. A group whose renderers are all
            // gone or lack the slot keeps its old direction, so a later event tries it again.
            data.lastSetDirection = direction;
        }
    }
}

void MaterialSwitcherListener::RemapReferences(const engine::CloneMap& map) {
    for (SwitchData& data : switchDataList) {
        for (engine::WeakRef<engine::MeshRenderer>& renderer : data.objectList) {
            map.Remap(renderer);
        }
    }
}

} // namespace Zentavo::TrackSpecific
