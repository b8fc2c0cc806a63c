#pragma once

#include "game/ui/garage/store/StoreItemUI.h"

namespace Zentavo::UI {

// A store card that stands on a screen by itself with the offer it was given, not in a list.
class SelfInitStoreItemUI : public StoreItemUI {
public:
    StoreSystem::StoreItem* storeItem_field = nullptr;

    SelfInitStoreItemUI() = default;
    SelfInitStoreItemUI(const SelfInitStoreItemUI&) = default;

    void FirstInit() override;
};

} // namespace Zentavo::UI
