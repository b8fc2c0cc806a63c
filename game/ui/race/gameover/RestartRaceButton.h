#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/Button_Base.h"

#include <memory>

namespace engine {
class Text;
}

namespace Zentavo::CarSystem {
class RaceCategoryListHolder_SO;
}

namespace Zentavo::InGameSystem {
class ActiveRaceVariablesHolder_SO;
}

namespace Zentavo::UI {

class CurrencyButtonController;
class DifficultyUI;

// Runs the same race again: it pays the entry of the category's active race (after the win that
// finished a category, of its last race) through the spend path, then reloads the race scene with
// the race data as they are. Without a price to charge the click does nothing: no free races.
class RestartRaceButton : public Button_Base {
public:
    engine::WeakRef<engine::Text> currencyText;
    engine::WeakRef<DifficultyUI> difficulty;
    InGameSystem::ActiveRaceVariablesHolder_SO* activeRaceVariablesHolder = nullptr;

    RestartRaceButton();
    ~RestartRaceButton() override;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void OnClick() override;
    void ReloadCurrentScene();

    bool HasPrice() const { return hasPrice; }

protected:
    RestartRaceButton(const RestartRaceButton& other);

private:
    CarSystem::RaceCategoryListHolder_SO* Category() const;

    std::unique_ptr<CurrencyButtonController> currencyButtonController;
    bool isCurrencyAvailable = false;
    bool raceWon = false;
    bool hasPrice = false;
};

} // namespace Zentavo::UI
