/*
 * Turns a wheel's first two children into the two levels of the LODGroup on the same object. Awake
 * looks up the group and applies the race heights; Start then applies the main menu heights if the
 * global variables flag that scene. Each pass replaces the group's whole level list, so the later
 * one wins.
 */
#include "game/vehicle/components/CarWheelsLODSystem.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/vehicle/components/LODGroup.h"

#include <vector>

namespace Zentavo::InGameSystem {

namespace {

// A holder that is not registered, or has another type, counts as not being in the main menu, so
// the race heights stay.
bool IsMainMenuScene() {
    const auto* holder = dynamic_cast<const Common::GlobalVariablesHolder_SO*>(
        engine::Resources::Registry().Find(Common::GlobalVariablesHolder_SO::ResourceName));
    return holder != nullptr && holder->IsMainMenuScene;
}

} // namespace

void CarWheelsLODSystem::Awake() {
    lodGroup = GetComponent<LODGroup>();
    if (!lodGroup) {
        engine::Debug::LogError("\"" + gameObject()->name +
                                "\" has wheel levels of detail but no level-of-detail group");
    }
    CalculateAndSetLODValues(raceDetailedHeight, raceSimpleHeight);
}

void CarWheelsLODSystem::Start() {
    if (IsMainMenuScene()) {
        CalculateAndSetLODValues(mainMenuDetailedHeight, mainMenuSimpleHeight);
    }
}

void CarWheelsLODSystem::CalculateAndSetLODValues(float indexZeroValue, float indexOneValue) {
    lodPercantages = {indexZeroValue, indexOneValue};
    LODGroup* group = lodGroup.get();
    if (group == nullptr) {
        return;
    }
    const engine::Transform* wheel = transform();
    std::vector<LOD> lods(lodPercantages.size());
    for (std::size_t i = 0; i < lods.size(); ++i) {
        // Level i needs child i. With a single child, i = 1 gives 1 < 2, so level 1 gets no
        // renderer and takes emptyLevelHeight.
        if (wheel->childCount() < static_cast<int>(i) + 1) {
            lods[i].screenRelativeTransitionHeight = emptyLevelHeight;
            continue;
        }
        lods[i].screenRelativeTransitionHeight = lodPercantages[i];
        if (auto* renderer =
                wheel->GetChild(static_cast<int>(i))->gameObject()->GetComponent<engine::MeshRenderer>()) {
            lods[i].renderers.emplace_back(renderer);
        }
    }
    // The bounds are worked out from the levels the group holds, so the new levels must go in
    // first.
    group->SetLODs(std::move(lods));
    group->RecalculateBounds();
}

} // namespace Zentavo::InGameSystem
