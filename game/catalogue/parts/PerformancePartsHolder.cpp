/*
 * Keeps a car's fitted parts in two parallel lists, one of part pointers and one of ids, where the
 * same index means the same slot. Loading fills only the ids; FillSOsFromIds then turns them into
 * parts. Fitting and removing go through UsePartAtIndex and RemovePartFromIndex, which update both
 * lists and the part's use count together. Slot states are not stored but worked out from the
 * upgrade variable at each query.
 */
#include "game/catalogue/parts/PerformancePartsHolder.h"

#include "game/catalogue/AllPerformanceParts_SO.h"
#include "game/catalogue/parts/PerformancePart.h"
#include "game/catalogue/upgrades/UpgradeVariable.h"
#include "game/foundation/constants/CarConstantsHolder_SO.h"
#include "game/foundation/save/SaveTypeTraits.h"

#include <stdexcept>

namespace Zentavo::CarSystem {

PerformancePartsHolder::PerformancePartsHolder()
    : performancePartsIds(SlotCount), performanceParts(SlotCount, nullptr) {}

// The lock is tested before the contents, so a part in a locked slot is reported as locked, not
// Full. An index beyond the unlock table makes at() throw.
PerformancePartSlotState PerformancePartsHolder::GetState(int index) const {
    if (upgradeVariable == nullptr) {
        throw std::logic_error("a performance-part holder used before its upgrade variable set it up");
    }
    const auto& unlock =
        upgradeVariable->CarConstants().PerformancePartUnlockDatas().at(static_cast<std::size_t>(index));
    // Each slot has one condition, stars or stage, never both. With UnlockAtStage 3, a stage level
    // of 2.5 is still locked and 3.0 is enough.
    if (unlock.UseStarEarned) {
        if (upgradeVariable->OwnerStarsEarned() < unlock.UnlockAtStarEarned) {
            return PerformancePartSlotState::StarUpRequired;
        }
    } else if (upgradeVariable->StageLevel() < static_cast<float>(unlock.UnlockAtStage)) {
        return PerformancePartSlotState::StageRequired;
    }
    return GetPerformancePart(index) != nullptr ? PerformancePartSlotState::Full
                                                : PerformancePartSlotState::Empty;
}

int PerformancePartsHolder::GetEmptySlotCount() const {
    int count = 0;
    for (int i = 0; i < SlotCount; ++i) {
        count += GetState(i) == PerformancePartSlotState::Empty ? 1 : 0;
    }
    return count;
}

int PerformancePartsHolder::GetFullSlotCount() const {
    int count = 0;
    for (int i = 0; i < SlotCount; ++i) {
        count += GetState(i) == PerformancePartSlotState::Full ? 1 : 0;
    }
    return count;
}

int PerformancePartsHolder::GetUnlockStage(int index) const {
    return upgradeVariable->CarConstants()
        .PerformancePartUnlockDatas()
        .at(static_cast<std::size_t>(index))
        .UnlockAtStage;
}

int PerformancePartsHolder::GetRequiredStar(int index) const {
    return upgradeVariable->CarConstants()
        .PerformancePartUnlockDatas()
        .at(static_cast<std::size_t>(index))
        .UnlockAtStarEarned;
}

PerformancePart* PerformancePartsHolder::GetPerformancePart(int index) const {
    return IsValidIndex(index) ? performanceParts[static_cast<std::size_t>(index)] : nullptr;
}

// The position in the list serves as the slot number for GetState, so parts in locked slots are
// left out. The lambdas hold this, so the holder must outlive any query that still calls them.
Query<PerformancePart> PerformancePartsHolder::GetUsingPerformanceParts() const {
    return Query<PerformancePart>(
               [this]() -> const std::vector<PerformancePart*>& { return performanceParts; })
        .WhereAt([this](const PerformancePart&, std::size_t index) {
            return GetState(static_cast<int>(index)) == PerformancePartSlotState::Full;
        });
}

// Passing nullptr empties the slot.
void PerformancePartsHolder::UsePartAtIndex(int index, PerformancePart* part) {
    if (!IsValidIndex(index)) {
        throw std::out_of_range("performance-part slot " + std::to_string(index) + " does not exist");
    }
    // Removing the old part first gives its copy back. Fitting the same part again lowers and
    // raises its count, which ends unchanged.
    if (GetPerformancePart(index) != nullptr) {
        RemovePartFromIndex(index);
    }
    const auto slot = static_cast<std::size_t>(index);
    performanceParts[slot] = part;
    performancePartsIds[slot] = part != nullptr ? part->ID() : std::nullopt;
    if (part != nullptr) {
        part->IncreaseUseCount();
    }
}

// Removing from an empty slot changes no count but still clears an id that has not been turned
// into a part.
void PerformancePartsHolder::RemovePartFromIndex(int index) {
    if (!IsValidIndex(index)) {
        throw std::out_of_range("performance-part slot " + std::to_string(index) + " does not exist");
    }
    const auto slot = static_cast<std::size_t>(index);
    if (performanceParts[slot] != nullptr) {
        performanceParts[slot]->DecreaseUseCount();
    }
    performanceParts[slot] = nullptr;
    performancePartsIds[slot].reset();
}

// Can be repeated: a part already in a slot is released before it is counted again. If the lookup
// yields nullptr, the slot ends up empty and its id is dropped.
void PerformancePartsHolder::FillSOsFromIds(const AllPerformanceParts_SO& allPerformanceParts) {
    for (int i = 0; i < SlotCount; ++i) {
        // The id is copied because UsePartAtIndex may clear this very element while replacing a
        // part.
        const std::optional<std::string> id = performancePartsIds[static_cast<std::size_t>(i)];
        UsePartAtIndex(i, id ? allPerformanceParts.FindItemById(*id) : nullptr);
    }
}

std::vector<std::optional<std::string>> PerformancePartsHolder::SavedIds() const {
    std::vector<std::optional<std::string>> ids(SlotCount);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Falling back to the stored id keeps a save made before FillSOsFromIds from losing the
        // loaded parts.
        ids[i] = performanceParts[i] != nullptr ? performanceParts[i]->ID() : performancePartsIds[i];
    }
    return ids;
}

// Resizing brings any saved list to the slot count: a shorter one gains empty slots, a longer one
// loses its tail. The part pointers stay as they are until FillSOsFromIds runs.
void PerformancePartsHolder::SetSavedIds(std::vector<std::optional<std::string>> ids) {
    ids.resize(SlotCount);
    performancePartsIds = std::move(ids);
}

bool PerformancePartsHolder::IsDefault() const {
    for (std::size_t i = 0; i < performanceParts.size(); ++i) {
        // Ids count as well, so a holder that is loaded but not yet filled is not taken for
        // default.
        if (performanceParts[i] != nullptr || performancePartsIds[i].has_value()) {
            return false;
        }
    }
    return true;
}

void PerformancePartsHolder::SetToDefaultValues() {
    performancePartsIds.assign(SlotCount, std::nullopt);
    performanceParts.assign(SlotCount, nullptr);
}

void PerformancePartsHolder::Describe(engine::reflect::Describer<PerformancePartsHolder>& d) {
    SaveSystem::SaveTypeTraits::Register<PerformancePartsHolder>();
    // Going through the accessors means saving sees the fitted parts' current ids and loading
    // always yields a full-length list.
    d.Property("performancePartsIds", "ids", &PerformancePartsHolder::SavedIds,
               &PerformancePartsHolder::SetSavedIds);
}

} // namespace Zentavo::CarSystem
