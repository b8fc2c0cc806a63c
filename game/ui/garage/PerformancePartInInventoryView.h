/*
 * Ties one performance part to the widgets that show it: Init hands the part over, and Part gives
 * it back later.
 */
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "game/ui/garage/PerformancePartSlotUI.h"

namespace Zentavo::UI {

// A part in the parts inventory: its chip and its free copies.
class PerformancePartInInventoryView final : public engine::MonoBehaviour {
public:
    PerformancePartInInventoryView() = default;
    // A copy points at the same part as its source.
    PerformancePartInInventoryView(const PerformancePartInInventoryView& other) = default;

    PerformancePartDetailUI performancePartDetailUI;
    engine::WeakRef<PerformancePartSlotUI> performancePartSlotUI;

    void Init(const CarSystem::PerformancePart& part);
    // Null until Init has run.
    const CarSystem::PerformancePart* Part() const { return shownPart; }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    // Not owned: Init stores the address of the caller's part, which must outlive its use here.
    const CarSystem::PerformancePart* shownPart = nullptr;
};

} // namespace Zentavo::UI
