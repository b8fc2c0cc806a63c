#pragma once

#include "game/catalogue/RaceCategoryListHolder_SO.h"
#include "game/foundation/save/SaveableDatabaseRootOnly.h"

#include <string_view>

namespace Zentavo::CarSystem {

// The saved database of every race list of the game. It is "arlh" of the full-save text.
class AllRaceListHolders_SO final : public SaveSystem::SaveableDatabaseRootOnly<RaceCategoryListHolder_SO> {
public:
    static constexpr std::string_view ResourceName = "AllRaceListHolders_SO";

    // The database of the content, loaded on first use; throws std::runtime_error when there is none.
    static AllRaceListHolders_SO& Instance();

    static void Describe(engine::reflect::Describer<AllRaceListHolders_SO>& d) {
        d.Base<SaveSystem::SaveableDatabaseRootOnly<RaceCategoryListHolder_SO>>();
    }
};

} // namespace Zentavo::CarSystem
