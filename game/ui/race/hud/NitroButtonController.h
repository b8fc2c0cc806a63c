#pragma once

#include "game/shell/ui/ElementBaseUpdate.h"
#include "game/ui/race/hud/NitroButtonUI.h"

#include <vector>

namespace Zentavo::Common {
class AudioPlayerRace_SO;
class BoolVariable;
class FloatVariable;
} // namespace Zentavo::Common

namespace Zentavo::UI {

// The nitro button's states: it fills while the car charges, becomes usable once full, drains
// while the nitro burns and is gone for the rest of the race once used.
class NitroButtonController final : public ElementBaseUpdate {
public:
    enum class NitroState { WAITING = 0, FILLING = 1, FULL = 2, USING = 3, CONSUMED = 4 };

    static constexpr float FullAt = 0.98f;
    static constexpr float EmptyAt = 0.1f;
    static constexpr float FadeOutSeconds = 0.2f;

    Common::FloatVariable* nitroFillAmount = nullptr;
    std::vector<NitroButtonUI> nitroButtonUis;
    Common::BoolVariable* isRaceStarted = nullptr;
    Common::AudioPlayerRace_SO* audioPlayerRace = nullptr;

    NitroButtonController() = default;
    NitroButtonController(const NitroButtonController&) = default;

    NitroState State() const { return nitroState; }

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void UpdateInit(float deltaTime) override;
    void EventManager_OnPlayerCarUseNitro(bool used);

private:
    NitroButtonUI* Button();
    void FadeOut();

    NitroState nitroState = NitroState::WAITING;
};

} // namespace Zentavo::UI
