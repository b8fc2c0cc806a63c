#pragma once

#include "engine/reflect/Reflect.h"
#include "game/catalogue/Query.h"
#include "game/catalogue/parts/PerformancePart.h"
#include "game/foundation/save/SaveableDatabaseRootOnly.h"

// The saved database of every performance-part kind: the kinds are designer data, the copies the
// player holds are saved as {"it":[{"id":part id,"tc":count},...]}, kinds with no copies left out.

namespace Zentavo::CarSystem {

// Every performance-part kind of the game with the player's copies.
class AllPerformanceParts_SO : public SaveSystem::SaveableDatabaseRootOnly<PerformancePart> {
public:
    // The content asset of that name, loaded on first use.
    static constexpr const char* ResourceName = "AllPerformanceParts_SO";
    static AllPerformanceParts_SO* Instance();

    // Every part kind, read afresh on each enumeration.
    Query<PerformancePart> AllParts() const;

    // Checks the content and logs what is wrong with it.
    void OnEnable() override;

    static void Describe(engine::reflect::Describer<AllPerformanceParts_SO>& d);
};

} // namespace Zentavo::CarSystem
