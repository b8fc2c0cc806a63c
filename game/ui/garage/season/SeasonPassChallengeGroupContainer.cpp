/*
 * Builds a row for each challenge of the stored group when the element is enabled and destroys
 * those rows when it is disabled. Init only stores the group and the index, so it has to run
 * before OnEnableInit for rows to appear. The rows are held as weak references, which lets the
 * teardown skip a row that is already gone.
 */
#include "game/ui/garage/season/SeasonPassChallengeGroupContainer.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/economy/challenges/Challenge.h"
#include "game/economy/challenges/SeasonPassChallengeGroup.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/ui/garage/season/SeasonPassChallengeContainer.h"

namespace Zentavo::UI {

void SeasonPassChallengeGroupContainer::Init(StoreSystem::SeasonPassChallengeGroup* group, int index) {
    seasonPassChallengeGroup = group;
    _index = index;
}

void SeasonPassChallengeGroupContainer::OnEnableInit() {
    ElementBase::OnEnableInit();
    engine::Transform* parent = spawnTransform ? spawnTransform.get() : transform();
    // A null group or an unset factory leaves the group without rows; the layout pass below still
    // runs.
    if (seasonPassChallengeGroup != nullptr && seasonPassChallengeContainerPrefab) {
        const auto& challenges = seasonPassChallengeGroup->Challenges;
        for (std::size_t j = 0; j < challenges.size(); ++j) {
            if (SeasonPassChallengeContainer* row = seasonPassChallengeContainerPrefab(parent)) {
                // Init comes before enabling so that the row has its challenge when it first
                // shows. j is the position within the group, from 0.
                row->Init(challenges[j].get(), _index, static_cast<int>(j));
                row->OnEnableInit();
                spawneds.emplace_back(row);
            }
        }
    }
    if (LayoutHelperManager* layout = layoutHelperManager.get()) {
        layout->EnableAndDisableLayoutImmediately();
    }
}

void SeasonPassChallengeGroupContainer::OnDisableInit() {
    ElementBase::OnDisableInit();
    for (const auto& row : spawneds) {
        if (SeasonPassChallengeContainer* live = row.get()) {
            live->OnDisableInit();
            engine::Object::Destroy(live->gameObject());
        }
    }
    // Without this, the next enable would append its rows behind the dead references.
    spawneds.clear();
}

void SeasonPassChallengeGroupContainer::RemapReferences(const engine::CloneMap& map) {
    map.Remap(spawnTransform);
    map.Remap(layoutHelperManager);
}

} // namespace Zentavo::UI
