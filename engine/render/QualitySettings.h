#pragma once

#include <string>
#include <vector>

namespace engine {

// The graphics quality levels and the one in use. Levels are numbered from 0 in the order of
// their names; the game's settings choose one.
class QualitySettings {
public:
    static int GetQualityLevel();
    // A level outside the list is kept within it.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static const std::vector<std::string>& names();
    // Replaces the list (at least one name); the level in use is kept within it.
    static void SetNames(std::vector<std::string> levelNames);
    // "Low", "Medium", "High", "Advanced" at level 1 again.
    static void Reset();
};

} // namespace engine
