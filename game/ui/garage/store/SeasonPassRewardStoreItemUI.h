#pragma once

#include "game/ui/garage/store/SelfInitStoreItemUI.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace Zentavo::UI {

// The store card of the elite season pass: once the elite track is taken it can no longer be
// bought, and its lock and price go away, also while it is shown.
class SeasonPassRewardStoreItemUI final : public SelfInitStoreItemUI {
public:
    engine::WeakRef<engine::Image> lockImage;
    engine::WeakRef<engine::GameObject> priceText;

    SeasonPassRewardStoreItemUI() = default;
    SeasonPassRewardStoreItemUI(const SeasonPassRewardStoreItemUI&) = default;

    void OnEnableInit() override;
    void OnDisableInit() override;

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Refresh();
};

} // namespace Zentavo::UI
