#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/ui/Button_Base.h"

#include <string>

namespace Zentavo::CarSystem {
class RaceCategoryListHolder_SO;
}

namespace Zentavo::UI {

class DifficultyUI;

// A race category on the map: its next win's cash (or "DONE"), its race count, the difficulty of its
// next race for the car last used for that race type and class, its class colour. A press makes its
// category the chosen one and opens the category view. A finished category cannot be pressed.
class CategoryButton : public Button_Base {
public:
    // The button message that opens the category view (the map's navigation graph listens for it).
    static constexpr const char* OpenCategoryButtonName = "Category";
    static constexpr const char* OpenCategoryButtonCategory = "Map";

    CarSystem::RaceCategoryListHolder_SO* raceCategoryListHolder = nullptr;
    engine::WeakRef<DifficultyUI> difficulty;
    engine::WeakRef<engine::Text> raceCountText;
    engine::WeakRef<engine::Text> priceText;
    engine::WeakRef<engine::Image> priceBG;
    engine::WeakRef<engine::GameObject> raceCountBG;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnClick() override;

    bool IsCurrentCategoryFinished() const { return isCurrentCategoryFinished; }

    // The price line: "DONE" for a finished category, else the cash icon and the next win's cash.
    static std::string PriceLine(const CarSystem::RaceCategoryListHolder_SO& category);

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    bool isCurrentCategoryFinished = false;
};

} // namespace Zentavo::UI
