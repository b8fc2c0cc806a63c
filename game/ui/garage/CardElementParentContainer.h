#pragma once

#include "engine/ui/Text.h"
#include "game/ui/garage/CardCountProgressorUI.h"
#include "game/ui/garage/CarUI_ElementBase.h"

namespace Zentavo::UI {

class LayoutHelperManager;

// A car's card standing in words and as a bar: how many cards are left to unlock or to star up,
// "STAR UP READY" or "MAX OUT".
class CardElementParentContainer : public CarUI_ElementBase {
public:
    CardElementParentContainer() = default;
    CardElementParentContainer(const CardElementParentContainer& other) = default;

    engine::WeakRef<LayoutHelperManager> layoutHelperManager;
    engine::WeakRef<engine::Text> messageText;
    engine::WeakRef<CardCountProgressorUI> cardCountProgressorUI;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void SetActiveCar(CarSystem::CarDatabase_SO* car, bool updateView) override;
    void SetActiveCarValues() override;
    void RunLayoutManager();
    // Rewrites the message only.
    void SetValues();
    void RemapReferences(const engine::CloneMap& map) override;

    // The message's translation key and its "0" parameter (empty when it has none).
    static std::pair<std::string, std::string> MessageFor(const CarSystem::CarDatabase_SO& car);

private:
    void OnCarStarEarned(CarSystem::CarDatabase_SO* car);
    void OnCarCardEarned(CarSystem::CarDatabase_SO* car, int count);
};

} // namespace Zentavo::UI
