/*
 * Declares the column for one season-pass level, which joins the season's reward lists and the
 * player's level data to weakly referenced UI parts. Whoever creates a column calls Init before
 * enabling it.
 */
#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ElementBase.h"

namespace engine {
class Image;
class Slider;
class Text;
} // namespace engine

namespace Zentavo::StoreSystem {
class SeasonPassData;
class SeasonPassLevelData;
} // namespace Zentavo::StoreSystem

namespace Zentavo::UI {

class SeasonPassRewardContainer;

// One level of the season pass: its number, both rewards, and how far the player is on it.
class SeasonPassRewardsColumnContainer final : public ElementBase {
public:
    engine::WeakRef<engine::Text> levelText;
    engine::WeakRef<engine::Text> xpText;
    engine::WeakRef<engine::Image> xpImage;
    engine::WeakRef<engine::Slider> progressSlider;
    // Either container may be unset; the column then skips that track.
    engine::WeakRef<SeasonPassRewardContainer> standartRewardContainer;
    engine::WeakRef<SeasonPassRewardContainer> extraRewardContainer;

    void Init(StoreSystem::SeasonPassLevelData* levelData, const StoreSystem::SeasonPassData* seasonData,
              int index);
    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    int Index() const { return _index; }

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Refresh();

    // Position of the level, from 0. It selects the rewards and is compared with the player's
    // current level.
    int _index = 0;
    // Neither data object is owned, so both must outlive the column. Null leaves out the parts
    // that depend on it.
    const StoreSystem::SeasonPassData* seasonPassData = nullptr;
    StoreSystem::SeasonPassLevelData* seasonPassLevelData = nullptr;
};

} // namespace Zentavo::UI
