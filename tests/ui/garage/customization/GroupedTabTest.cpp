// The paint tab's groups: a delimiter stands only between two groups that both show.

#include "game/ui/garage/customization/CustomizationGroupedSubViewManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Zentavo::UI::CustomizationGroupedSubViewManager;

// Runs VisibleDelimiters on six patterns of three groups and compares the two delimiters between
// them. A delimiter needs both of its direct neighbours shown, so {true, false, true} gives
// {false, false}: the outer groups do not meet across the hidden one.
TEST(GroupedTabTest, DelimitersFollowTheGroupsThatShow) {
    struct Case {
        std::vector<bool> shown;
        std::vector<bool> delimiters;
    };
    const Case cases[] = {
        {{true, true, true}, {true, true}},     {{true, false, true}, {false, false}},
        {{true, true, false}, {true, false}},   {{false, true, true}, {false, true}},
        {{true, false, false}, {false, false}}, {{false, false, false}, {false, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CustomizationGroupedSubViewManager::VisibleDelimiters(c.shown), c.delimiters)
            << c.shown[0] << c.shown[1] << c.shown[2];
    }
}

} // namespace
