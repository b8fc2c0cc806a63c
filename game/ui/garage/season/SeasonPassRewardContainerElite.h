#pragma once

#include "game/ui/garage/season/SeasonPassRewardContainer.h"

namespace engine {
class Image;
}

namespace Zentavo::UI {

// The elite reward of a level: locked until the elite track is bought.
class SeasonPassRewardContainerElite final : public SeasonPassRewardContainer {
public:
    engine::WeakRef<engine::Image> lockImage;

    SeasonPassRewardContainerElite() { isPremium = true; }
    SeasonPassRewardContainerElite(const SeasonPassRewardContainerElite&) = default;

    void OnEnableInit() override;
    void OnDisableInit() override;

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void ShowLock();
};

} // namespace Zentavo::UI
