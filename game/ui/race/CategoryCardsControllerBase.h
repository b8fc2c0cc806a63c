#pragma once

#include "game/shell/ui/ElementBase.h"

namespace Zentavo::CarSystem {
class RaceCategoryListHolder_SO;
}

namespace Zentavo::UI {

// The part of the category view that shows the category's races: numbered cards for most
// categories, the row of bosses for the career. The view hands it the category before enabling it.
class CategoryCardsControllerBase : public ElementBase {
public:
    virtual void Init(CarSystem::RaceCategoryListHolder_SO* category) = 0;

protected:
    CategoryCardsControllerBase() = default;
    CategoryCardsControllerBase(const CategoryCardsControllerBase& other) = default;
};

} // namespace Zentavo::UI
