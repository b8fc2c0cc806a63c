#pragma once

#include "engine/assets/ContentError.h"

#include <string>
#include <vector>

// Checks of the economy's designer data beyond what the content loader checks by itself: that weights
// add up as the draws need, that every card and reward names what it gives, that a store offer's
// stock is one the store saves, and that stock ids are unique. Each problem names the asset's content
// file and the field (a JSON pointer by content names). Assets run their check when they are loaded
// and log what they find; tests and tools call the checks directly.

namespace Zentavo::Common::Currency {
class LocalCurrencyManager_SO;
}

namespace Zentavo::StoreSystem {

class CardPack;
class CardPool;
class StoreItem;
class StoreVariables_SO;

// The economy's content checks; see the banner above.
class EconomyContentCheck {
public:
    using Problems = std::vector<engine::ContentDiagnostic>;

    // How far from 100 a list of percentage weights may add up to (rounding of typed numbers).
    static constexpr float WeightTolerance = 0.01f;

    static Problems Check(const CardPack& pack);
    static Problems Check(const StoreItem& item);
    static Problems Check(const StoreVariables_SO& store);
    static Problems Check(const Common::Currency::LocalCurrencyManager_SO& wallet);
    // A pool inside an asset's file, at that JSON pointer.
    static Problems CheckPool(const CardPool& pool, const std::string& file, const std::string& pointer);

    // Writes every problem to the error log.
    static void Report(const Problems& problems);
    // The content file an asset of that name was read from.
    static std::string FileOf(const std::string& assetName);
};

} // namespace Zentavo::StoreSystem
