/*
 * Keeps the quality level names and the level in use in one state shared by the whole program, and
 * fits the level to the list whenever either is set.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

namespace engine {

namespace {

struct QualityState {
    std::vector<std::string> names{"Low", "Medium", "High", "Advanced"};
    int level = 1;
};

QualityState& State() {
    static QualityState state;
    return state;
}

int WithinList(int index) {
    // The upper bound needs at least one name, which SetNames ensures by ignoring an empty list.
    // With four names, 7 becomes 3 and -2 becomes 0.
    return std::clamp(index, 0, static_cast<int>(State().names.size()) - 1);
}

} // namespace

int QualitySettings::GetQualityLevel() {
    return State().level;
}

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    (void)applyExpensiveChanges;
    State().level = WithinList(index);
}

const std::vector<std::string>& QualitySettings::names() {
    return State().names;
}

void QualitySettings::SetNames(std::vector<std::string> levelNames) {
    if (levelNames.empty()) {
        return;
    }
    State().names = std::move(levelNames);
    State().level = WithinList(State().level);
}

void QualitySettings::Reset() {
    State() = QualityState{};
}

} // namespace engine
