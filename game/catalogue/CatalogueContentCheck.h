#pragma once

#include "engine/assets/ContentError.h"

#include <string>
#include <vector>

// Checks of the catalogue's designer data beyond what the content loader checks by itself: ids present
// and unique, references set (a car's model, a race's track, a list's races and stock), a race's list
// and index matching where the list holds it, one list per class and category, and the constants
// tables at the sizes the formulas index. Each problem names the asset's content file and the field (a
// JSON pointer by content names). The databases and the constants holder run their check when they
// are loaded and log what they find; tests and tools call the checks directly.

namespace Zentavo::CarSystem {

class AllCarsDatabase_SO;
class AllPerformanceParts_SO;
class AllRaceListHolders_SO;
class CarSystemConstantsHolder_SO;

// The catalogue's content checks; see the banner above.
class CatalogueContentCheck {
public:
    using Problems = std::vector<engine::ContentDiagnostic>;

    static Problems Check(const AllCarsDatabase_SO& cars);
    static Problems Check(const AllPerformanceParts_SO& parts);
    static Problems Check(const AllRaceListHolders_SO& lists);
    static Problems Check(const CarSystemConstantsHolder_SO& constants);

    // Writes every problem to the error log.
    static void Report(const Problems& problems);
    // The content file of an asset of that name in the registry in use.
    static std::string FileOf(const std::string& assetName);
};

} // namespace Zentavo::CarSystem
